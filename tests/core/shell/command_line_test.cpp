/*
 * Passes argument lists to ParseCommandLine, whose result holds the options and an error text that
 * is empty on success. The tests cover a list with many options at once, the defaults of an empty
 * list, the exact message for each refused value, and the terminal log level worked out from the
 * options. Parsing also reads environment variables, so the data folder test sets and clears them
 * between its calls.
 */
#include "core/shell/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>

using lastwall::ParseCommandLine;

TEST(CommandLine, ReadsEveryOption) {
    auto parsed = ParseCommandLine({"--headless",
                                    "--frames",
                                    "120",
                                    "--data-dir",
                                    "/tmp/d",
                                    "--seed",
                                    "9",
                                    "--fixed-dt",
                                    "0.02",
                                    "--log-level",
                                    "warning",
                                    "--screenshot",
                                    "shot.png",
                                    "--window-size",
                                    "800x600",
                                    "--scene",
                                    "ServicesTest",
                                    "--input",
                                    "in.txt",
                                    "--level",
                                    "100",
                                    "--random-input",
                                    "18446744073709551615",
                                    "--quit-after-level",
                                    "--autoplay"});
    ASSERT_EQ(parsed.error, "");
    const auto& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 9u);
    // Tells a seed given on the command line from a default one, which the number alone cannot do.
    EXPECT_TRUE(o.seedGiven);
    EXPECT_DOUBLE_EQ(o.fixedDt, 0.02);
    EXPECT_EQ(o.logLevel, engine::LogLevel::Warning);
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 600);
    // Sizes on the command line start at 1, so 0 can stand for no size given.
    EXPECT_EQ(ParseCommandLine({}).options.windowWidth, 0);
    EXPECT_EQ(o.scene, "ServicesTest");
    EXPECT_EQ(o.input, "in.txt");
    EXPECT_TRUE(o.autoplay);
    EXPECT_FALSE(ParseCommandLine({}).options.autoplay);
    EXPECT_EQ(ParseCommandLine({}).options.scene, "Menu");
    // 100 is the highest level accepted; 0 and 101 are refused in the next test.
    EXPECT_EQ(o.level, 100);
    EXPECT_TRUE(o.randomInput);
    // The largest unsigned 64-bit number, which a signed 64-bit type could not hold.
    EXPECT_EQ(o.randomInputSeed, 18446744073709551615u);
    EXPECT_TRUE(o.quitAfterLevel);
    EXPECT_FALSE(ParseCommandLine({}).options.randomInput);
    EXPECT_FALSE(ParseCommandLine({}).options.quitAfterLevel);
}

TEST(CommandLine, RejectsBadValuesWithAClearReason) {
    // Shared by four cases: a missing height, a zero width, a third part, and a width one above
    // the limit. "0x600" is read as width 0 and height 600, not as a hexadecimal number.
    const char* kWindowSize = "--window-size takes WIDTHxHEIGHT in pixels, each 1 to 16384";
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    for (const Case& c : std::vector<Case>{
             {{"--frames"}, "--frames needs a value"},
             {{"--frames", "ten"}, "--frames takes a whole number >= 0"},
             {{"--fixed-dt", "0"}, "--fixed-dt takes seconds between 0 and 1"},
             {{"--log-level", "loud"}, "--log-level takes debug, warning or error"},
             {{"--fly"}, "unknown argument: --fly"},
             {{"--level", "0"}, "--level takes a level number from 1 to 100"},
             {{"--level", "101"}, "--level takes a level number from 1 to 100"},
             {{"--random-input"}, "--random-input needs a value"},
             {{"--random-input", "-1"}, "--random-input takes a seed, a whole number >= 0"},
             {{"--window-size", "800"}, kWindowSize},
             {{"--window-size", "0x600"}, kWindowSize},
             {{"--window-size", "800x600x2"}, kWindowSize},
             {{"--window-size", "16385x600"}, kWindowSize},
         })
        EXPECT_EQ(ParseCommandLine(c.args).error, c.error);
}

TEST(CommandLine, TheDataFolderComesFromTheEnvironmentUnlessGiven) {
    // The last argument makes setenv replace a value the variable already has.
    setenv("LASTWALL_DATA_DIR", "/tmp/from-env", 1);
    EXPECT_EQ(ParseCommandLine({}).options.dataDir, "/tmp/from-env");
    EXPECT_EQ(ParseCommandLine({"--data-dir", "/x"}).options.dataDir, "/x");
    // Cleared before the next check, so that the folder found there comes from XDG_DATA_HOME. That
    // variable names a shared parent folder, hence the added "/lastwall", while LASTWALL_DATA_DIR
    // is used as it stands.
    unsetenv("LASTWALL_DATA_DIR");
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(ParseCommandLine({}).options.dataDir, "/tmp/xdg/lastwall");
}

TEST(CommandLine, AWindowRunKeepsItsTerminalToWarningsUnlessALevelIsGiven) {
    using engine::LogLevel;
    struct Case {
        std::vector<std::string> args;
        LogLevel terminal;
    };
    const Case cases[] = {
        {{}, LogLevel::Warning},
        {{"--log-level", "debug"}, LogLevel::Debug},
        {{"--log-level", "error"}, LogLevel::Error},
        {{"--headless"}, LogLevel::Debug},
        {{"--headless", "--log-level", "warning"}, LogLevel::Warning},
    };
    // Without a level a window run gets Warning and a headless run Debug; a level that is given
    // wins in both.
    for (const Case& c : cases) {
        auto parsed = ParseCommandLine(c.args);
        ASSERT_EQ(parsed.error, "");
        // The failure message shows just the number of arguments: 0, 2, 2, 1 and 3 for the cases
        // in order.
        EXPECT_EQ(lastwall::TerminalLogLevel(parsed.options), c.terminal) << c.args.size();
    }
}
