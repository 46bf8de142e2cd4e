#pragma once

#include "engine/core/component.h"

namespace engine {

class Flipbook;

// Stands in for a particle system (a muzzle flash, a puff of smoke): a one-shot flipbook on the
// same object, shown while it plays and hidden otherwise. Add it after the flipbook and its
// sprite renderer; it starts stopped unless `playOnAwake` is set.
class ParticleEffect : public Component {
public:
    bool playOnAwake = false;

    void Awake() override;
    void LateUpdate() override;

    // From the first frame, also while already playing.
    void Play();
    void Stop();
    bool isPlaying() const;

private:
    Flipbook* flipbook() const;
    void ShowWhilePlaying();
};

}  // namespace engine
