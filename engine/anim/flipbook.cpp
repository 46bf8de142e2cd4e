/*
 * Turns elapsed scaled time into a frame and a pass number, shows that frame, then fires the
 * events of the frames passed since the last step. Restart resets the clock, the pass and the
 * event position together, and Update moves them on. An event handler may restart, stop or disable
 * the flipbook; FireEvents reports this and Update then returns, leaving the state as the handler
 * set it.
 */
#include "engine/anim/flipbook.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_event.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {
// More passes than this in one step fire the events of the last ones only.
constexpr long kMaxPassesPerStep = 100;
}  // namespace

void Flipbook::OnEnable() {
    Restart();
    // Stopped only after the restart, so frame 0 shows even when it does not play.
    if (!playOnEnable) Stop();
}

void Flipbook::Restart() {
    time_ = 0;
    pass_ = 0;
    nextEventFrame_ = 0;
    playing_ = true;
    ++restarts_;
    Show(0);
}

void Flipbook::Show(int frame) {
    SpriteRenderer* renderer = target ? target.get() : GetComponent<SpriteRenderer>();
    if (renderer && frame < static_cast<int>(frames.size())) renderer->sprite = frames[frame];
}

void Flipbook::Update() {
    const int count = static_cast<int>(frames.size());
    if (!playing_ || count == 0 || !(framesPerSecond > 0)) return;
    time_ += Time::deltaTime();
    double reached = std::floor(static_cast<double>(time_) * framesPerSecond);
    // With 4 frames at 10 a second, 0.95 s reaches 9: pass 2, frame 1 when looping. A one-shot has
    // ended by then, so its total is held at 3, which still lets the last frame's events fire.
    bool ended = !loop && reached >= count;
    long total = ended ? count - 1 : static_cast<long>(reached);
    long targetPass = total / count;
    int targetFrame = static_cast<int>(total % count);
    if (targetPass - pass_ > kMaxPassesPerStep) {
        pass_ = targetPass - kMaxPassesPerStep;
        nextEventFrame_ = 0;
    }
    Show(targetFrame);
    while (pass_ < targetPass || nextEventFrame_ <= targetFrame) {
        int last = pass_ < targetPass ? count - 1 : targetFrame;
        if (!FireEvents(nextEventFrame_, last)) return;
        if (pass_ == targetPass) {
            nextEventFrame_ = last + 1;
            break;
        }
        ++pass_;
        nextEventFrame_ = 0;
    }
    if (!ended) return;
    playing_ = false;
    if (deactivateAtEnd) gameObject()->SetActive(false);
}

bool Flipbook::FireEvents(int first, int last) {
    // A restart leaves playing_ true, so only a changed count reveals it.
    const int restarts = restarts_;
    for (int frame = first; frame <= last; ++frame) {
        for (const FrameEvent& e : events) {
            if (e.frame != frame) continue;
            SendAnimationEvent(*gameObject(), e.function,
                               "flipbook frame " + std::to_string(frame));
            if (restarts_ != restarts || !playing_ || !isActiveAndEnabled()) return false;
        }
    }
    return true;
}

}  // namespace engine
