#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/profile/player_profile.h"
#include "core/profile/plr_prof_data.h"
#include "platform/json/record.h"
#include "support/build_paths.h"
#include "support/temp_dir.h"

extern char** environ;

namespace lastwall {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The headless game over `data`, with developer keys that set the levels passed once and then add
// 999,999 coins every 2.5 s, each change saved on its own.
pid_t StartGame(const std::filesystem::path& data, const std::filesystem::path& script) {
    const std::vector<std::string> args = {lastwall::testing::BinaryDir() + "/lastwall",
                                           "--headless",
                                           "--seed",
                                           "1",
                                           "--data-dir",
                                           data.string(),
                                           "--input",
                                           script.string()};
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

// The save survives SIGKILL at any moment: after every kill gameData.json is whole (its integrity
// line matches), holds a state the game saved no older than the one seen after the kill before,
// and the next start reads it; prefs.json always parses.
TEST(SaveKill, EveryKillLeavesTheLastGoodSaveOrTheNextOne) {
#if defined(__SANITIZE_ADDRESS__)
    // The kill moments are tuned to the normal build's speed; the sanitizer build saves too
    // rarely between them to test anything. The normal build runs it.
    GTEST_SKIP() << "runs in the normal build";
#endif
    testing::TempDir folder;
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
    std::mt19937 random(29);
    std::uniform_int_distribution<int> killAfterMs(20, 600);
    const int coinsPerPress = 999999;
    int newGameCoins = -1;
    int lastCoins = -1;
    int saves = 0;
    for (int kill = 0; kill < 100; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const bool savedBefore = std::filesystem::exists(save);
        if (savedBefore) std::filesystem::remove(data / "log.txt");
        const pid_t pid = StartGame(data, script);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        if (savedBefore) {
            const std::string log = ReadAll(data / "log.txt");
            // Only a load that reached its verdict before the kill tells anything.
            const bool verdict = log.find("LoadJsonData::Hashes is ravny") != std::string::npos ||
                                 log.find("LoadJsonData::Data integrity") != std::string::npos ||
                                 log.find("cannot be read") != std::string::npos;
            if (verdict) {
                EXPECT_NE(log.find("LoadJsonData::Hashes is ravny"), std::string::npos) << log;
            }
        }

        if (std::filesystem::exists(data / "prefs.json")) {
            const auto prefs = nlohmann::json::parse(ReadAll(data / "prefs.json"), nullptr, false);
            EXPECT_TRUE(prefs.is_object()) << "prefs.json does not parse";
        }
        if (!std::filesystem::exists(save)) {
            ASSERT_FALSE(savedBefore) << "the save file went away";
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
        EXPECT_GE(profile.Coins, lastCoins) << "an older save came back";
        if (profile.Coins > lastCoins) ++saves;
        lastCoins = profile.Coins;
    }
    EXPECT_GE(saves, 5) << "too few saves happened between the kills to test anything";
}

}  // namespace
}  // namespace lastwall
