#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace lastwall {

// What the program was started with.
struct LaunchOptions {
    bool headless = false;
    int frames = -1;  // negative: run until quit
    std::string dataDir;
    std::string resourceDir;
    uint64_t seed = 0;
    bool seedGiven = false;
    double fixedDt = 1.0 / 60.0;
    engine::LogLevel logLevel = engine::LogLevel::Debug;
    bool logLevelGiven = false;
    std::string screenshot;
    // The window's size at the start (--window-size); 0: the game's screen size.
    int windowWidth = 0;
    int windowHeight = 0;
    // The scene the splash loads after the start scene's managers; the home scene by default.
    std::string scene = "Menu";
    // A scripted-input file (see engine/input/input_script.h); empty: none.
    std::string input;
    // A player that reads the screen and presses through the game (--autoplay).
    bool autoplay = false;
    int level = 0;  // 0: the splash loads the home scene
    // Seeded random touches in the scripted-input format (engine/input/random_input.h).
    uint64_t randomInputSeed = 0;
    bool randomInput = false;
    // End the run once the level is over and its save is written (exit 3 when frames run out).
    bool quitAfterLevel = false;
    bool help = false;
};

struct ParsedCommandLine {
    LaunchOptions options;
    std::string error;  // empty when the arguments were understood
};

// Reads the arguments and the environment (LASTWALL_DATA_DIR, LASTWALL_RESOURCES, XDG_DATA_HOME,
// HOME) into launch options.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();

// The lowest level a run prints to the terminal: a window run without --log-level keeps its
// terminal to warnings and errors (log.txt still gets every line); otherwise the log level.
engine::LogLevel TerminalLogLevel(const LaunchOptions& options);

}  // namespace lastwall
