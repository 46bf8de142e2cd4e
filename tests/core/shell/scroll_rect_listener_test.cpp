/*
 * Raises a scroll event by hand and follows the static guard flag over simulated time.
 */
#include "core/shell/scroll_rect_listener.h"

#include <gtest/gtest.h>

#include "core/profile/player_profile.h"
#include "engine/engine.h"
#include "engine/ui/scroll_rect.h"

using namespace engine;

TEST(ScrollRectListener, AScrollHoldsTheMinimiseGuardForOneSecond) {
    Runtime runtime({.fixedDt = 0.1});
    auto* go = CreateObject("LevelList");
    auto* scroll = go->AddComponent<ScrollRect>();
    go->AddComponent<lastwall::ScrollRectListener>();
    runtime.Step();
    scroll->onValueChanged.Invoke({0, 0.5f});
    EXPECT_TRUE(lastwall::PlayerProfile::StopWatchExitSwipe);
    runtime.RunFrames(9);  // 0.9 s later
    EXPECT_TRUE(lastwall::PlayerProfile::StopWatchExitSwipe);
    // The checks lie at 0.9 s and 1.2 s, clear of the 1.0 s mark, where summed steps of 0.1 could
    // fall on either side.
    runtime.RunFrames(3);  // 1.2 s later
    EXPECT_FALSE(lastwall::PlayerProfile::StopWatchExitSwipe);
}
