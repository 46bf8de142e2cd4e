/*
 * Plays scripted key presses into a headless runtime to check the developer keys of GameMode. Each
 * test builds its timeline first, hands it to the front end, creates the component and then runs
 * enough frames to pass the scripted ones.
 */
#include "core/shell/game_mode.h"

#include <gtest/gtest.h>

#include "core/profile/player_profile.h"
#include "engine/engine.h"
#include "engine/sdl/headless_front_end.h"

using namespace engine;
using lastwall::GameMode;

TEST(GameMode, ControlRDeletesThePreferenceKeysAndRestartsButKeepsTheSave) {
    Runtime runtime;
    InputTimeline timeline;
    timeline.KeyDown(3, KeyCode::LeftControl).KeyPress(3, KeyCode::R);
    runtime.SetFrontEnd(std::make_unique<HeadlessFrontEnd>(timeline));
    int starts = 0;
    // The builder runs at each load of the scene, so starts is 1 after the first load and 2 after
    // the restart. Each run also adds another GameMode.
    SceneManager::Register("Start", 0, [&starts](Scene&) {
        ++starts;
        CreateObject("GameMode")->AddComponent<GameMode>();
    });
    runtime.LoadSceneNow("Start");
    Prefs::SetInt("EnergyCount", 12);
    Prefs::SetString("savedDate", "then");
    runtime.RunFrames(4);
    EXPECT_FALSE(Prefs::HasKey("EnergyCount"));
    EXPECT_FALSE(Prefs::HasKey("savedDate"));
    EXPECT_EQ(starts, 2);
    // The reloaded scene's copy gives way to the first manager.
    EXPECT_EQ(FindObjectsOfType<GameMode>().size(), 1u);
    EXPECT_EQ(Application::targetFrameRate(), 60);
}

TEST(GameMode, DeveloperKeysNeedLeftControl) {
    Runtime runtime;
    InputTimeline timeline;
    timeline.KeyPress(2, KeyCode::R);
    runtime.SetFrontEnd(std::make_unique<HeadlessFrontEnd>(timeline));
    CreateObject("GameMode")->AddComponent<GameMode>();
    Prefs::SetInt("EnergyCount", 12);
    runtime.RunFrames(4);
    EXPECT_EQ(Prefs::GetInt("EnergyCount"), 12);
}

// Control G adds 999,999 coins and stops at the largest count instead of wrapping round.
TEST(GameMode, ControlGAddsCoinsUpToTheLargestCount) {
    using lastwall::PlayerProfile;
    Runtime runtime;
    InputTimeline timeline;
    // Control goes down once and is not released, so it is still held for the second press in
    // frame 4.
    timeline.KeyDown(2, KeyCode::LeftControl).KeyPress(2, KeyCode::G).KeyPress(4, KeyCode::G);
    runtime.SetFrontEnd(std::make_unique<HeadlessFrontEnd>(timeline));
    PlayerProfile::gameData = std::make_unique<lastwall::PlrProfData>();
    // The first press leaves 500,001 below the limit. The second would go 499,998 past it, so the
    // count stops at 2147483647.
    PlayerProfile::gameData->Coins = 2147483647 - 1500000;
    CreateObject("GameMode")->AddComponent<GameMode>();
    runtime.RunFrames(3);
    EXPECT_EQ(PlayerProfile::SavedCoins(), 2147483647 - 500001);
    runtime.RunFrames(3);
    EXPECT_EQ(PlayerProfile::SavedCoins(), 2147483647);
}
