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
    std::string screenshot;
    std::string scene;  // empty: the start scene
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

}  // namespace lastwall
