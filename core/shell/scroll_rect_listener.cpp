/*
 * Raises a shared profile flag at each scroll change and lowers it once more than scrollEndDelay
 * seconds have passed since the last one. With a delay of 1, a change at 10 s holds it until the
 * first update after 11 s.
 */
#include "core/shell/scroll_rect_listener.h"

#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/scroll_rect.h"

namespace lastwall {

void ScrollRectListener::Start() {
    scrollRect = GetComponent<engine::ScrollRect>();
    if (scrollRect)
        scrollRect->onValueChanged.AddListener(
            [this](engine::Vec2 position) { OnScrollValueChanged(position); });
}

void ScrollRectListener::Update() {
    if (engine::Time::time() - lastScrollTime > scrollEndDelay)
        PlayerProfile::StopWatchExitSwipe = false;
}

void ScrollRectListener::OnScrollValueChanged(engine::Vec2) {
    lastScrollTime = engine::Time::time();
    PlayerProfile::StopWatchExitSwipe = true;
}

}  // namespace lastwall
