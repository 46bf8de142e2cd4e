#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "profile_test_support.h"

using lastwall::PlayerProfile;
using lastwall::PlrProfData;
using lastwall::PlrRemoteSettings;
using lastwall::testing::ProfileWorld;
using lastwall::testing::ReadText;

namespace {

constexpr const char* kWrite = "PlayerProfile:: SaveJsonMain called";

class SaveRequests : public ::testing::Test {
protected:
    void SetUp() override {
        world_.StartPastFirstLevel();
        log_.Clear();
    }

    // Frames stepped until the next write (-1 when none comes within `limit` frames).
    int FramesUntilWrite(int limit) {
        const int before = log_.Count(kWrite);
        for (int frame = 1; frame <= limit; ++frame) {
            world_.runtime().Step();
            if (log_.Count(kWrite) > before) return frame;
        }
        return -1;
    }

    PlrProfData SavedRecord() {
        const std::string text = ReadText(world_.saveFile());
        PlrProfData record;
        EXPECT_TRUE(platform::FromJson(text.substr(0, text.find('\n')), record));
        return record;
    }

    ProfileWorld world_;
    engine::LogCapture log_;
};

}  // namespace

TEST_F(SaveRequests, ChangesWithinTheDelayAreWrittenTogether) {
    // Ten changes within one second (one every 6 frames at 60 frames per second).
    for (int change = 0; change < 10; ++change) {
        PlayerProfile::SavedCoins(100 + change);
        if (change < 9) world_.runtime().RunFrames(6);
    }
    const int framesAfterLastChange = FramesUntilWrite(300);
    // The write comes 2 s after the first change: 54 frames of the changes, then the rest.
    EXPECT_EQ(54 + framesAfterLastChange, 120);
    EXPECT_EQ(FramesUntilWrite(300), -1);
    EXPECT_EQ(log_.Count(kWrite), 1);
    EXPECT_EQ(SavedRecord().Coins, 109);
    // The gate opens again with the write.
    PlayerProfile::SavedGems(4);
    EXPECT_EQ(FramesUntilWrite(300), 120);
    EXPECT_EQ(SavedRecord().Gems, 4);
}

TEST_F(SaveRequests, NothingIsWrittenBeforeTheFirstLevelIsPassed) {
    PlayerProfile::gameData->LevelReached = 0;
    PlayerProfile::setLocale(3);
    PlayerProfile::isMusic(false);
    EXPECT_EQ(FramesUntilWrite(300), -1);
    EXPECT_FALSE(std::filesystem::exists(world_.saveFile()));
    EXPECT_FALSE(log_.Contains("SaveJsonCoroutine"));

    // The gate reads the new value, so passing level 1 is itself written, with the choices.
    PlayerProfile::LevelPass(1);
    EXPECT_EQ(FramesUntilWrite(300), 120);
    const PlrProfData saved = SavedRecord();
    EXPECT_EQ(saved.LevelReached, 1);
    EXPECT_EQ(static_cast<int>(saved.setLocale), 3);
    EXPECT_FALSE(saved.isMusic);
}

TEST_F(SaveRequests, TheTutorialHoldDelaysSavingUntilItIsReleased) {
    PlayerProfile::IsDelayedSaving(true);
    EXPECT_TRUE(log_.Contains("PlayerProfile:: isDelayedSaving=True"));
    PlayerProfile::SavedCoins(1);
    PlayerProfile::CurrentLevelPlay(2);
    PlayerProfile::RemoveAds(true);
    // Each request started a routine of its own: the gate closes only after the hold.
    EXPECT_EQ(log_.Count("PlayerProfile::SaveJsonCoroutine:: isDelayedSaving=True"), 3);
    EXPECT_EQ(FramesUntilWrite(600), -1);

    PlayerProfile::IsDelayedSaving(false);
    const int frames = FramesUntilWrite(300);
    EXPECT_GE(frames, 120);
    EXPECT_LE(frames, 121);
    EXPECT_EQ(FramesUntilWrite(600), -1);
    EXPECT_EQ(log_.Count(kWrite), 1);
    const PlrProfData saved = SavedRecord();
    EXPECT_EQ(saved.Coins, 1);
    EXPECT_EQ(saved.CurrentLevelPlay, 2);
    EXPECT_TRUE(saved.RemoveAds);
}

TEST_F(SaveRequests, EverySaveWritesTheEnergyMaximumBeforeItsWait) {
    PlrRemoteSettings::MaxEnergy = 9;
    PlayerProfile::isSound(false);
    EXPECT_EQ(engine::Prefs::GetInt("MaxEnergy"), 9);
    ASSERT_EQ(FramesUntilWrite(300), 120);
    PlrRemoteSettings::MaxEnergy = 12;
    PlayerProfile::isSound(true);
    EXPECT_EQ(engine::Prefs::GetInt("MaxEnergy"), 12);
}

TEST_F(SaveRequests, ASaveRequestedWhileThePauseHoldsTimeIsStillWritten) {
    engine::Time::SetTimeScale(0);
    PlayerProfile::SavedCoins(33);
    EXPECT_EQ(FramesUntilWrite(300), 120);
    EXPECT_EQ(SavedRecord().Coins, 33);
}

TEST_F(SaveRequests, AFailedWriteLetsLaterRequestsWrite) {
    const std::string blocker = world_.saveFile().string() + ".tmp";
    std::filesystem::create_directory(blocker);
    PlayerProfile::SavedCoins(5);
    ASSERT_EQ(FramesUntilWrite(300), 120);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "the profile was not saved"));
    EXPECT_FALSE(PlayerProfile::saveCoroutine);
    EXPECT_FALSE(PlayerProfile::isSaveInProgress);

    std::filesystem::remove(blocker);
    PlayerProfile::SavedCoins(6);
    // The last write failed, so nothing holds the next one back by a second wait.
    EXPECT_EQ(FramesUntilWrite(300), 120);
    EXPECT_EQ(SavedRecord().Coins, 6);
}

TEST_F(SaveRequests, RestartingTheTutorialWritesAllItsValuesOnce) {
    PlayerProfile::gameData->LevelReached = 6;
    PlayerProfile::gameData->isNotNewGame = true;
    PlayerProfile::gameData->CurrentDialogueId_inLevel = 4;
    PlayerProfile::ResetStartTutorial();
    ASSERT_GT(FramesUntilWrite(300), 0);
    EXPECT_EQ(log_.Count(kWrite), 1);
    const PlrProfData saved = SavedRecord();
    EXPECT_FALSE(saved.isNotNewGame);
    EXPECT_TRUE(saved.firstStartMode);
    EXPECT_EQ(saved.LevelReached, 0);
    EXPECT_EQ(saved.CurrentDialogueId_inLevel, -1);
}

TEST_F(SaveRequests, ARequestInTheFrameOfAWriteIsWrittenOneDelayLater) {
    // Writes at many different moments of the run, each followed at once by the next request.
    for (int write = 0; write < 40; ++write) {
        PlayerProfile::SavedCoins(write);
        ASSERT_GT(FramesUntilWrite(600), 0);
        PlayerProfile::SavedGems(write);
        EXPECT_EQ(FramesUntilWrite(600), 120) << "after write " << write;
        world_.runtime().RunFrames(write % 7);
    }
}

// ---- The end of the game --------------------------------------------------------------------

namespace {

// Runs `act` from its Update on the `frame`-th frame after it is added.
struct OnFrame : engine::Component {
    int frame = 0;
    std::function<void()> act;
    void Update() override {
        if (--frame == 0) act();
    }
};

void ActOnFrame(int frame, std::function<void()> act) {
    auto* component = engine::CreateObject("OnFrame")->AddComponent<OnFrame>();
    component->frame = frame;
    component->act = std::move(act);
}

// A window that the player closes after `frames` frames.
struct ClosedWindow : engine::FrontEnd {
    explicit ClosedWindow(int frames) : framesLeft(frames) {}
    int framesLeft;
    void PollInput(engine::Runtime&) override { --framesLeft; }
    void Draw(engine::Runtime&) override {}
    bool QuitRequested() const override { return framesLeft <= 0; }
};

struct GameEnd {
    const char* name;
    // Ends the program's loop 30 frames (half a second) after a change, as the player or the
    // system does.
    std::function<void(engine::Runtime&)> end;
};

void PrintTo(const GameEnd& end, std::ostream* out) {
    *out << end.name;
}

class GameEnds : public SaveRequests, public ::testing::WithParamInterface<GameEnd> {};

}  // namespace

TEST_P(GameEnds, AChangeHalfASecondBeforeTheEndIsWritten) {
    PlayerProfile::SavedCoins(77);
    GetParam().end(world_.runtime());
    EXPECT_LE(engine::Time::frameCount(), 40);
    EXPECT_EQ(log_.Count(kWrite), 1);
    EXPECT_EQ(SavedRecord().Coins, 77);
}

INSTANTIATE_TEST_SUITE_P(
    SaveRequests, GameEnds,
    ::testing::Values(GameEnd{"TheRunsLastFrame",
                              [](engine::Runtime& runtime) { runtime.Run(30); }},
                      // The settings' QUIT button and --quit-after-level.
                      GameEnd{"AQuitAsked",
                              [](engine::Runtime& runtime) {
                                  ActOnFrame(30, [] { engine::Application::Quit(); });
                                  runtime.Run(-1);
                              }},
                      GameEnd{"TheWindowClosed",
                              [](engine::Runtime& runtime) {
                                  runtime.SetFrontEnd(std::make_unique<ClosedWindow>(30));
                                  runtime.Run(-1);
                              }},
                      GameEnd{"SIGTERM",
                              [](engine::Runtime& runtime) {
                                  ActOnFrame(30, [] { std::raise(SIGTERM); });
                                  runtime.Run(-1);
                              }},
                      GameEnd{"SIGINT",
                              [](engine::Runtime& runtime) {
                                  ActOnFrame(30, [] { std::raise(SIGINT); });
                                  runtime.Run(-1);
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveRequests, AGameEndedInsideALessonKeepsTheFileFromBeforeTheLesson) {
    PlayerProfile::SavedCoins(5);
    ASSERT_EQ(FramesUntilWrite(300), 120);
    // The lesson starts while a request waits out its delay: neither that write nor the end of
    // the game writes the lesson's changes.
    PlayerProfile::SavedGems(21);
    world_.runtime().RunFrames(60);
    PlayerProfile::IsDelayedSaving(true);
    PlayerProfile::SavedCoins(6);
    world_.runtime().Run(300);
    EXPECT_EQ(log_.Count(kWrite), 1);
    EXPECT_EQ(SavedRecord().Coins, 5);
    EXPECT_EQ(SavedRecord().Gems, 0);
    EXPECT_TRUE(log_.Contains("comes back whole"));
}

TEST_F(SaveRequests, SavingNowWritesAWaitingRequestAndNothingElse) {
    PlayerProfile::SavePendingNow();
    EXPECT_EQ(log_.Count(kWrite), 0);
    PlayerProfile::SavedCoins(8);
    PlayerProfile::SavePendingNow();
    EXPECT_EQ(log_.Count(kWrite), 1);
    EXPECT_EQ(SavedRecord().Coins, 8);
    // The routine of the request finds it written and ends without a second write.
    EXPECT_EQ(FramesUntilWrite(600), -1);
    PlayerProfile::SavedCoins(9);
    EXPECT_EQ(FramesUntilWrite(600), 120);
}
