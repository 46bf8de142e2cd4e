#include "core/feedback/auto_destroy.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace lastwall {

void AutoDestroy::OnEnable() {
    StartCoroutine(HideCo());
}

void AutoDestroy::Init(float delay) {
    engine::Log::Debug("Init delay = ", delay);
    destroyAfterTime = delay;
}

engine::Routine AutoDestroy::HideCo() {
    // One frame first, so an Init in the frame of activation still counts.
    co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{destroyAfterTime};
    gameObject()->SetActive(false);
}

}  // namespace lastwall
