/*
 * Runs the room manager in a small scene of its own and checks how a level ends: by the item
 * counter, by direct calls or after the victory's wait. A listener counts the endings it is told
 * of, so the tests see both the final state and how often it was announced. The last test covers
 * the way home, where an advertisement's go-ahead has to match the state the manager is waiting
 * in.
 */
#include "rooms/ui/room_game_manager.h"

#include <gtest/gtest.h>

#include "battle/state/i_listener.h"
#include "content/templates/core_service_objects.h"
#include "core/profile/profile_scene_objects.h"
#include "engine/engine.h"
#include "rooms/ui/room_menu_manager.h"
#include "services/ads/ads_manager.h"
#include "support/temp_dir.h"

using namespace engine;
using lastwall::GameState;
using lastwall::RoomGameManager;

namespace {
class Listener : public Component, public lastwall::IListener {
public:
    int successes = 0;
    int defeats = 0;
    void ISuccess() override { ++successes; }
    void IGameOver() override { ++defeats; }
};

// A room scene of its manager, a listener, a room menu and a scene to go to.
struct Fixture {
    // Declared before the runtime because the runtime's options read its path, and members are
    // destroyed in reverse order, so the folder outlives the runtime.
    lastwall::testing::TempDir data;
    // Frames last 0.1 s, so the 20 frames used below are 2 s of game time.
    Runtime runtime{{.dataDir = data.str(), .fixedDt = 0.1}};
    Listener* listener = nullptr;
    Fixture() {
        SceneManager::Register("Start", 0, [](Scene&) {
            lastwall::AddProfileObjects();
            lastwall::content::AddCoreServiceObjects();
        });
        runtime.LoadSceneNow("Start");
        runtime.RunFrames(2);
        // The builder runs on loading, so listener stays null until LoadSceneNow("RoomGame") has
        // returned.
        SceneManager::Register("RoomGame", 3, [this](Scene&) {
            CreateObject("RoomGameManager")->AddComponent<RoomGameManager>();
            CreateObject("RoomMenuManager")->AddComponent<lastwall::RoomMenuManager>();
            listener = CreateObject("Listener")->AddComponent<Listener>();
        });
        SceneManager::Register("Menu", 1, [](Scene&) { CreateObject("Home"); });
        runtime.LoadSceneNow("RoomGame");
        // The listener is added twice on purpose: the counts of 1 expected below show that it is
        // still told only once.
        manager().AddListenerGM(listener);
        manager().AddListenerGM(listener);
        runtime.Step();
    }
    RoomGameManager& manager() { return *RoomGameManager::Instance; }
};
}  // namespace

TEST(RoomGameManager, TheCounterWinsAtZeroAndTreatsGoingBelowAsADefeat) {
    Fixture f;
    f.manager().currentNumRoomItems = 2;
    EXPECT_TRUE(f.manager().MinusCurrentNumRoomItems());
    // The step from 1 to 0 answers false but leaves the state at None; starting the victory is up
    // to the caller.
    EXPECT_FALSE(f.manager().MinusCurrentNumRoomItems());
    EXPECT_EQ(f.manager().State, GameState::None);
    LogCapture log;
    EXPECT_FALSE(f.manager().MinusCurrentNumRoomItems());
    EXPECT_TRUE(log.Contains("SomeError currentNumRoomItems = 0 <= 0"));
    EXPECT_EQ(f.manager().State, GameState::GameOver);
    EXPECT_EQ(f.listener->defeats, 1);
}

TEST(RoomGameManager, EachEndingRunsOnceAndTheFirstWins) {
    Fixture f;
    f.manager().Victory();
    f.manager().Victory();
    f.manager().GameOver();
    EXPECT_EQ(f.manager().State, GameState::Success);
    EXPECT_EQ(f.listener->successes, 1);
    EXPECT_EQ(f.listener->defeats, 0);
}

TEST(RoomGameManager, AVictoryOnItsWayIsNotTurnedIntoADefeat) {
    Fixture f;
    f.manager().ShowVictoryWinProceed();
    // The first call has only started the wait, so the state is not yet Success; the defeat must
    // be dropped all the same.
    f.manager().ShowGameOverWin();  // before the victory's wait is over
    f.manager().ShowVictoryWinProceed();
    f.runtime.RunFrames(20);
    EXPECT_EQ(f.manager().State, GameState::Success);
    EXPECT_EQ(f.listener->successes, 1);
    EXPECT_EQ(f.listener->defeats, 0);
}

TEST(RoomGameManager, TheCountersErrorCaseIsADefeatThatTheVictoryCallDoesNotUndo) {
    Fixture f;
    // The fixture never sets the counter, so it is still 0 and this first call is already the
    // error case.
    EXPECT_FALSE(f.manager().MinusCurrentNumRoomItems());
    f.manager().ShowVictoryWinProceed();  // what the hero does on a false answer
    f.runtime.RunFrames(20);
    EXPECT_EQ(f.manager().State, GameState::GameOver);
    EXPECT_EQ(f.listener->successes, 0);
}

TEST(RoomGameManager, TheInterstitialGoAheadIsCarriedOutOnceForThePendingStateOnly) {
    Fixture f;
    // The manager now waits to go home, so go-aheads for Pause and LoadNextLevel do not match and
    // must leave the scene alone.
    f.manager().State = GameState::GoToMainMenu;
    f.manager().OnInterstitialAdSuccessProceed(GameState::Pause);
    f.manager().OnInterstitialAdSuccessProceed(GameState::LoadNextLevel);
    f.runtime.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "RoomGame");
    // Starting the capture after the two mismatches leaves one ignored go-ahead to count: the
    // second raise, since the first is carried out.
    LogCapture log;
    // The gate's go-ahead reaches the manager through the advertisement module's event.
    lastwall::AdsManager::OnInterstitialAdSuccess.Raise(GameState::GoToMainMenu);
    lastwall::AdsManager::OnInterstitialAdSuccess.Raise(GameState::GoToMainMenu);
    f.runtime.RunUntil([] { return SceneManager::GetActiveScene().name == "Menu"; }, 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
    EXPECT_EQ(log.Count("InterstitialADSuccess ignored"), 1);
}
