#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "core/profile/player_profile.h"
#include "core/profile/plr_prof_data.h"
#include "platform/json/record.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

namespace lastwall {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The save survives SIGKILL at any moment: after every kill gameData.json is whole (its integrity
// line matches), holds a state the game saved no older than the one seen after the kill before,
// and the next start reads it; prefs.json always parses. The kills fall at moments the game's log
// sets, so the test is the same on a loaded machine: right after the profile has loaded, or as
// the first, second or third write of the run begins. The game's developer keys set the levels
// passed once and then add 999,999 coins every 2.5 s, each change saved on its own.
TEST(SaveKill, EveryKillLeavesTheLastGoodSaveOrTheNextOne) {
    lastwall::testing::TempDir folder;
    const std::filesystem::path data = folder / "data";
    const std::filesystem::path script = folder / "script.txt";
    {
        std::ofstream out(script);
        out << "30 key LeftControl A\n";
        for (int frame = 60; frame < 60 * 600; frame += 150) out << frame << " key LeftControl G\n";
    }
    std::filesystem::create_directories(data);
    std::ofstream(data / "services.json") << R"({"network":"offline"})";
    const std::filesystem::path save = data / "gameData.json";
    const std::filesystem::path log = data / "log.txt";
    std::mt19937 random(29);
    std::uniform_int_distribution<int> writesBeforeKill(0, 3);
    const int coinsPerPress = 999999;
    int newGameCoins = -1;
    int lastCoins = -1;
    for (int kill = 0; kill < 100; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const bool savedBefore = std::filesystem::exists(save);
        std::filesystem::remove(log);
        const int writes = writesBeforeKill(random);
        lastwall::testing::GameProcess game(
            {"--headless", "--seed", "1", "--data-dir", data.string(), "--input", script.string()});
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(writes == 0
                        ? game.WaitForLog(log, "FirstCoroutine::gameData", 1)
                        : game.WaitForLog(log, "PlayerProfile:: SaveJsonMain called", writes))
            << "the game ended or hung before the moment of the kill";
        const int status = game.Signal(SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        if (savedBefore) {
            EXPECT_NE(ReadAll(log).find("LoadJsonData::Hashes is ravny"), std::string::npos);
        }

        if (std::filesystem::exists(data / "prefs.json")) {
            const auto prefs = nlohmann::json::parse(ReadAll(data / "prefs.json"), nullptr, false);
            EXPECT_TRUE(prefs.is_object()) << "prefs.json does not parse";
        }
        if (!std::filesystem::exists(save)) {
            ASSERT_FALSE(savedBefore) << "the save file went away";
            ASSERT_LT(writes, 2) << "a write that the log shows finished left no file";
            continue;
        }
        const std::string text = ReadAll(save);
        const size_t lineBreak = text.find('\n');
        ASSERT_NE(lineBreak, std::string::npos) << "no integrity line: " << text;
        const std::string record = text.substr(0, lineBreak);
        const auto hash = PlayerProfile::DecryptString(text.substr(lineBreak + 1));
        ASSERT_TRUE(hash && *hash == PlayerProfile::CalculateMD5Hash(record))
            << "the integrity check fails";
        PlrProfData profile;
        ASSERT_TRUE(platform::FromJson(record, profile));
        EXPECT_EQ(profile.LevelReached, 999999);
        if (newGameCoins < 0) newGameCoins = profile.Coins % coinsPerPress;
        EXPECT_EQ((profile.Coins - newGameCoins) % coinsPerPress, 0) << profile.Coins;
        // A run killed at its second write or later has finished its first, which adds coins.
        if (writes >= 2)
            EXPECT_GT(profile.Coins, lastCoins) << "the finished write is not in the file";
        else
            EXPECT_GE(profile.Coins, lastCoins) << "an older save came back";
        lastCoins = profile.Coins;
    }
}

}  // namespace
}  // namespace lastwall
