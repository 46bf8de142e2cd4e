#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {

class Sprite;
class SpriteRenderer;

// Shows a sequence of sprites on a sprite renderer at a fixed rate, in scaled time. It starts
// again from frame 0 each time it is enabled (and plays unless `playOnEnable` is off). A one-shot
// flipbook holds its last frame when it ends, or deactivates its object when `deactivateAtEnd` is
// set. An event at a frame calls the animation event receivers on the object when that frame comes
// up, once per pass (frames skipped by a long step still fire, in order).
class Flipbook : public Component {
public:
    struct FrameEvent {
        int frame = 0;
        std::string function;
    };

    std::vector<std::shared_ptr<Sprite>> frames;
    float framesPerSecond = 24;
    bool loop = true;
    bool deactivateAtEnd = false;
    bool playOnEnable = true;
    std::vector<FrameEvent> events;
    // Where the frames go; the object's own sprite renderer when unset.
    Handle<SpriteRenderer> target;

    void OnEnable() override;
    void Update() override;

    // Back to frame 0, playing.
    void Restart();
    // Holds the current frame.
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

private:
    void Show(int frame);
    // Fires the events of frames first..last of one pass; false when a handler stopped,
    // restarted or turned off the flipbook.
    bool FireEvents(int first, int last);

    float time_ = 0;
    // The pass in progress and its first frame whose events have not fired yet.
    long pass_ = 0;
    int nextEventFrame_ = 0;
    bool playing_ = false;
    int restarts_ = 0;
};

}  // namespace engine
