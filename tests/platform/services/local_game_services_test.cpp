// The game-services runtime and anonymous sign-in stand-ins.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "platform/services/local_game_services.h"
#include "services/services_test_support.h"
#include "support/step_until.h"
#include "support/temp_dir.h"

using platform::LocalAuthentication;
using platform::RemoteConfigSettings;
using platform::StandInMode;

namespace {

// Gives each test an empty data folder, a runtime that uses it and a log capture.
class LocalGameServices : public ::testing::Test {
protected:
    LocalGameServices() { lastwall::testing::ResetServiceStandIns(); }

    // Steps frames until the task is done and returns true if it succeeded. A failed task is a
    // normal answer here; only one that does not finish fails the test.
    bool Finish(engine::Async<engine::Done> task) {
        EXPECT_TRUE(lastwall::testing::StepUntil(runtime, [&] { return task.IsDone(); }));
        return !task.IsFailed();
    }
    // Reads the whole file unchanged and gives an empty string if it cannot be opened.
    std::string IdFile() const {
        std::ifstream in(data / LocalAuthentication::kFileName);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Must stay above the runtime, whose initialiser reads this folder's path; members are built
    // in the order of declaration.
    lastwall::testing::TempDir data;
    engine::Runtime runtime{{.dataDir = data.str()}};
    engine::LogCapture log;
};

}  // namespace

TEST_F(LocalGameServices, SignInKeepsOneRandomIdInTheDataFolder) {
    LocalAuthentication first;
    EXPECT_FALSE(first.IsSignedIn());
    ASSERT_TRUE(Finish(first.SignInAnonymouslyAsync()));
    EXPECT_TRUE(first.IsSignedIn());
    EXPECT_TRUE(LocalAuthentication::IsPlayerId(first.PlayerId()));
    // The file holds the id and nothing else, so even a line break at the end would fail this.
    EXPECT_EQ(IdFile(), first.PlayerId());

    // A second object shares nothing with the first except the data folder, so an equal id must
    // have come from the file.
    LocalAuthentication later;
    ASSERT_TRUE(Finish(later.SignInAnonymouslyAsync()));
    EXPECT_EQ(later.PlayerId(), first.PlayerId());
}

TEST_F(LocalGameServices, AnIdFileWithoutAnIdIsMovedAsideAndReplaced) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // sign-in reads it.
    std::ofstream(data / LocalAuthentication::kFileName) << "0123-not-an-id";
    LocalAuthentication auth;
    ASSERT_TRUE(Finish(auth.SignInAnonymouslyAsync()));
    EXPECT_TRUE(LocalAuthentication::IsPlayerId(auth.PlayerId()));
    EXPECT_EQ(IdFile(), auth.PlayerId());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "holds no player id; moved to"));
    int aside = 0;
    // Each name that begins with the prefix adds 1, because find then gives 0 and the comparison
    // counts as 1. The old file must be kept exactly once.
    for (const auto& entry : std::filesystem::directory_iterator(data.path()))
        aside += entry.path().filename().string().find("player_id.txt.corrupt-") == 0;
    EXPECT_EQ(aside, 1);
}

TEST_F(LocalGameServices, FailModesFailTheTaskAndChangeNothing) {
    RemoteConfigSettings::Current().init = StandInMode::fail;
    RemoteConfigSettings::Current().signIn = StandInMode::fail;
    platform::LocalGameServicesRuntime services;
    EXPECT_FALSE(Finish(services.InitializeAsync()));
    EXPECT_FALSE(services.IsInitialized());
    LocalAuthentication auth;
    EXPECT_FALSE(Finish(auth.SignInAnonymouslyAsync()));
    EXPECT_FALSE(auth.IsSignedIn());
    // A failed sign-in must not leave an id behind for a later one to pick up.
    EXPECT_FALSE(std::filesystem::exists(data / LocalAuthentication::kFileName));

    // The same object is used again, which shows that an earlier failure does not block a later
    // attempt.
    RemoteConfigSettings::Current().init = StandInMode::ok;
    EXPECT_TRUE(Finish(services.InitializeAsync()));
    EXPECT_TRUE(services.IsInitialized());
}
