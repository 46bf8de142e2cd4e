// The minimise guard: edge swipes, the back key, its waits, and the confirmation window.
#include <gtest/gtest.h>

#include <string>

#include "content/templates/analytics_manager.h"
#include "content/templates/minimize_guard.h"
#include "core/profile/player_profile.h"
#include "core/profile/profile_test_support.h"
#include "engine/engine.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/ui/event_system.h"
#include "platform/services/alert_dialog.h"
#include "services/device/android_buttons_handler.h"
#include "services/services_test_support.h"

using engine::TouchPhase;
using engine::Vec2;
using lastwall::AndroidButtonsHandler;
using lastwall::PlayerProfile;

namespace {

// Each test starts a game past its first level on a scripted front end and loads a "Menu" scene
// holding an event system and the guard. A test then drives the guard in one of two ways: it calls
// HandleTouch directly, or it queues mouse, touch and key events on the front end's timeline and
// lets the runtime step through them. The outcome is read from whether the confirmation window is
// active.
class MinimizeGuard : public ::testing::Test {
protected:
    MinimizeGuard() {
        lastwall::testing::ResetServiceStandIns();
        events = lastwall::testing::RecordingAnalytics::Install();
        world.runtime().SetFrontEnd(std::make_unique<engine::HeadlessFrontEnd>());
        world.StartPastFirstLevel();
        engine::Instantiate(lastwall::content::AnalyticsManagerTemplate());
        // The builder runs as part of the scene load and is what assigns `guard`, so the pointer
        // stays null until the load below has been carried out.
        engine::SceneManager::Register("Menu", 1, [this](engine::Scene&) {
            engine::CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
            guard = lastwall::content::AddMinimizeGuard(90);
        });
        engine::SceneManager::LoadScene("Menu");
        world.runtime().RunFrames(2);
        // Scene time is counted from here, after the two frames that settle the load, so a wait in
        // a test is never shorter for the guard than the number it names.
        sceneStart = engine::Time::timeAsDouble();
    }

    bool WindowOpen() const { return guard->confirmMinimizeApp->activeSelf(); }
    // The cast is unchecked and relies on the constructor having installed a HeadlessFrontEnd.
    engine::InputTimeline& Timeline() {
        return static_cast<engine::HeadlessFrontEnd*>(world.runtime().frontEnd())->timeline();
    }
    // Runs until `seconds` after the scene started.
    void RunUntilSceneTime(double seconds) {
        while (engine::Time::timeAsDouble() - sceneStart < seconds) world.runtime().Step();
    }
    // The press is queued for the next frame because the current one has already run. Three frames
    // cover the press and leave time for the window to react.
    void PressBackKey() {
        Timeline().KeyPress(engine::Time::frameCount() + 1, engine::kBackKey);
        world.runtime().RunFrames(3);
    }

    lastwall::testing::ProfileWorld world;
    std::shared_ptr<std::vector<lastwall::testing::RecordingAnalytics::Event>> events;
    AndroidButtonsHandler* guard = nullptr;
    double sceneStart = 0;
    engine::LogCapture log;
};

}  // namespace

// 144 is a fifth of the 720 pixel height, and it applies to both axes although the screen is
// wider. Touches go straight to HandleTouch, so no waiting time has to pass first.
TEST_F(MinimizeGuard, EdgeSwipesOpenTheWindowOnA1280x720Screen) {
    EXPECT_EQ(guard->swipeThresholdX, 144);
    EXPECT_EQ(guard->swipeThresholdY, 144);
    EXPECT_FALSE(WindowOpen());
    struct Case {
        Vec2 from, to;
        bool opens;
    };
    // Positions count from the bottom left, so y = 40 is near the lower edge. The limit itself
    // does not count: 184 - 40 = 144 keeps the window closed, 184.5 - 40 = 144.5 opens it. The
    // central band of 512 to 768 is 40 to 60 percent of the 1280 width.
    for (const Case& c : {
             Case{{640, 40}, {640, 240}, true},     // up from the bottom band
             Case{{640, 700}, {640, 400}, true},    // down from the top band
             Case{{640, 360}, {640, 560}, false},   // vertical, not from an edge band
             Case{{400, 40}, {400, 240}, false},    // outside the central band
             Case{{520, 40}, {520, 240}, true},     // just inside it (512 to 768)
             Case{{640, 40}, {640, 184}, false},    // exactly the threshold
             Case{{640, 40}, {640, 184.5f}, true},  // just beyond it
             Case{{60, 360}, {300, 360}, true},     // inwards from the left edge
             Case{{1200, 360}, {900, 360}, true},   // inwards from the right edge
             Case{{60, 150}, {300, 150}, false},    // left edge, outside the middle band
             Case{{640, 360}, {900, 360}, false},   // horizontal from the middle
         }) {
        // A window left open by the case before would make a case that must not open it look
        // wrong.
        guard->confirmMinimizeApp->SetActive(false);
        guard->HandleTouch(TouchPhase::Began, c.from);
        guard->HandleTouch(TouchPhase::Ended, c.to);
        EXPECT_EQ(WindowOpen(), c.opens)
            << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
    }
    // One touch opens the window once.
    guard->confirmMinimizeApp->SetActive(false);
    guard->HandleTouch(TouchPhase::Ended, {640, 300});
    EXPECT_FALSE(WindowOpen());
}

TEST_F(MinimizeGuard, TheBackKeyCountsOnlyAfter20SecondsAndNotWhileAListScrollsOrADialogIsUp) {
    RunUntilSceneTime(10);
    PressBackKey();
    EXPECT_FALSE(WindowOpen());

    RunUntilSceneTime(20.5);
    // The 20 seconds are over by now, so from here on a press can be held back just by the
    // condition under test. The flag is static and is cleared again before the dialog gets its
    // turn.
    PlayerProfile::StopWatchExitSwipe = true;
    PressBackKey();
    EXPECT_FALSE(WindowOpen());
    PlayerProfile::StopWatchExitSwipe = false;

    platform::AlertDialog::Show({"Update?", {"Yes", nullptr}, std::nullopt});
    PressBackKey();
    EXPECT_FALSE(WindowOpen());
    // The dialog has to be gone before the last press, which then shows that the key works once
    // neither condition holds.
    for (auto* dialog : engine::FindObjectsOfType<platform::AlertDialog>())
        engine::Destroy(dialog->gameObject());
    world.runtime().Step();

    PressBackKey();
    EXPECT_TRUE(WindowOpen());
}

TEST_F(MinimizeGuard, ASwipeByMouseOrTouchOpensTheWindowOnceWatching) {
    RunUntilSceneTime(21);
    int frame = engine::Time::frameCount() + 1;
    // The mouse travels 270 pixels up from the bottom band, well over 144. Eight frames reach past
    // the release, which comes on the sixth.
    Timeline().MouseDown(frame, {640, 30}).MouseUp(frame + 5, {640, 300});
    world.runtime().RunFrames(8);
    EXPECT_TRUE(WindowOpen());

    // The window is closed first, so finding it open again is the work of the drag: 250 pixels
    // inwards from the right edge at mid height.
    guard->ButCloseWin();
    EXPECT_FALSE(WindowOpen());
    frame = engine::Time::frameCount() + 1;
    Timeline().Drag(frame, {1250, 360}, {1000, 360}, 6);
    world.runtime().RunFrames(10);
    EXPECT_TRUE(WindowOpen());
}

TEST_F(MinimizeGuard, ConfirmMinimisesReportsTheSceneAndLeavesTheWindowOpen) {
    RunUntilSceneTime(21);
    PressBackKey();
    ASSERT_TRUE(WindowOpen());
    lastwall::testing::ClickObject(
        world.runtime(), engine::GameObject::Find("/MinimizeGuard/ConfirmMinimizeApp/Confirm"));
    EXPECT_TRUE(log.Contains("Application:: minimise the window"));
    EXPECT_TRUE(WindowOpen());
    int reports = 0;
    // The recorder holds other events as well, so the loop filters by name and counts. A report
    // sent twice would fail just like a missing one.
    for (const auto& event : *events) {
        if (event.name != "qn0_MinimizeGame") continue;
        ++reports;
        EXPECT_EQ(event.Value("qn_currentSceneName"), "Menu");
    }
    EXPECT_EQ(reports, 1);

    // Close hides the window, and the count staying at 1 shows that it does not minimise a second
    // time.
    lastwall::testing::ClickObject(
        world.runtime(), engine::GameObject::Find("/MinimizeGuard/ConfirmMinimizeApp/Close"));
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(log.Count("Application:: minimise the window"), 1);
}

TEST_F(MinimizeGuard, ConfirmWritesTheWaitingSaveBeforeTheGameLeavesTheScreen) {
    RunUntilSceneTime(21);
    PressBackKey();
    // The coins change after the frames of the key press, so those frames cannot have written the
    // new value to disk.
    PlayerProfile::SavedCoins(77);
    lastwall::testing::ClickObject(
        world.runtime(), engine::GameObject::Find("/MinimizeGuard/ConfirmMinimizeApp/Confirm"));
    const std::string text = lastwall::testing::ReadText(world.saveFile());
    // Only the first line of the save file is parsed as JSON. Without a line break find returns
    // npos and substr passes on the whole text.
    lastwall::PlrProfData saved;
    ASSERT_TRUE(platform::FromJson(text.substr(0, text.find('\n')), saved)) << text;
    EXPECT_EQ(saved.Coins, 77);
}
