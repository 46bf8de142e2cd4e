// Runs of the game program that end with their level (--quit-after-level), and its random
// touches (--random-input).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/build_paths.h"
#include "support/game_run.h"

using lastwall::testing::GameRun;

namespace {
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::string kData = lastwall::testing::SourceDir() + "/tests/data/";
}  // namespace

// The level ends by the debug win or lose button; the run ends once the result panel has shown
// its results and the save is written, long before its frames run out. A level still running
// when they do is an error.
TEST(QuitAfterLevel, TheRunEndsWithTheLevelAndFailsWhenTheLevelOutlastsItsFrames) {
    struct Case {
        std::string args;
        int frames;
        int exit;
        const char* line;
        const char* save;  // in the save file's first line after the run; empty: not looked at
    };
    const Case cases[] = {
        {"--input " + kData + "battle_win.txt", 20000, 0,
         "the level is over: the victory panel has shown its results", "\"LevelReached\":1,"},
        {"--input " + kData + "battle_lose.txt", 20000, 0,
         "the level is over: the defeat panel has shown its results", ""},
        {"", 400, 3, "lastwall: the level is not over after 400 frames (--quit-after-level)", ""},
    };
    for (const Case& c : cases) {
        GameRun run;
        const int status = run.Start("SDL_AUDIODRIVER=dummy",
                                     "--headless --level 1 --quit-after-level " + c.args, c.frames);
        ASSERT_TRUE(WIFEXITED(status)) << c.args;
        EXPECT_EQ(WEXITSTATUS(status), c.exit) << c.args << "\n" << run.Output();
        const std::string out = run.Output();
        EXPECT_NE(out.find(c.line), std::string::npos) << c.args << "\n" << out;
        if (c.exit != 0) continue;
        EXPECT_NE(out.find("QuitAfterLevel:: no save is pending; the run ends"), std::string::npos);
        if (*c.save) {
            const std::string save = ReadFile(run.folder / "data" / "gameData.json");
            EXPECT_NE(save.substr(0, save.find('\n')).find(c.save), std::string::npos) << save;
        }
    }
}

// A level that ends long before the run's frames leaves its picture: the last frame the run
// shows, in a window as headless.
TEST(QuitAfterLevel, TheScreenshotIsTakenAtAnEndBeforeTheLastFrame) {
    for (const bool window : {false, true}) {
        SCOPED_TRACE(window ? "window" : "headless");
        GameRun run;
        const std::string prefix = window ? lastwall::testing::XvfbPrefix() : "env -u DISPLAY";
        const int status =
            run.Start(prefix,
                      std::string(window ? "" : "--headless ") +
                          "--level 1 --quit-after-level --input " + kData + "battle_win.txt",
                      20000);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << run.Output();
        EXPECT_GT(lastwall::testing::DistinctColours(run.shot()), 1) << run.Output();
    }
}

// The same seed gives the same touches and the same game; the touches are written in the
// scripted-input format, and replaying the file with --input plays the same game again.
TEST(QuitAfterLevel, RandomInputIsTheSameForASeedAndReplaysWithInput) {
    const std::string args = "--headless --level 1 --seed 4 ";
    GameRun first, second, replay, other;
    auto start = [&](GameRun& run, const std::string& input) {
        std::filesystem::create_directories(run.folder / "data");
        std::ofstream(run.folder / "data" / "services.json") << R"({"network":"offline"})";
        return run.Start("SDL_AUDIODRIVER=dummy", args + input, 900);
    };
    ASSERT_EQ(start(first, "--random-input 9"), 0) << first.Output();
    ASSERT_EQ(start(second, "--random-input 9"), 0) << second.Output();
    ASSERT_EQ(start(other, "--random-input 10"), 0) << other.Output();
    const std::string touches = ReadFile(first.folder / "data" / "random_input.txt");
    ASSERT_FALSE(touches.empty());
    EXPECT_EQ(touches, ReadFile(second.folder / "data" / "random_input.txt"));
    EXPECT_NE(touches, ReadFile(other.folder / "data" / "random_input.txt"));
    ASSERT_EQ(start(replay, "--input " + (first.folder / "data" / "random_input.txt").string()), 0)
        << replay.Output();
    EXPECT_EQ(ReadFile(first.shot()), ReadFile(second.shot()));
    EXPECT_EQ(ReadFile(first.shot()), ReadFile(replay.shot()));
    EXPECT_EQ(replay.Output().find("is skipped"), std::string::npos) << replay.Output();
}
