#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace lastwall::testing {

// Collects the log lines written while it lives (debug lines too unless told otherwise).
struct LogCapture {
    explicit LogCapture(bool withDebug = true) {
        id = engine::Log::AddSink(
            [this, withDebug](engine::LogLevel level, const std::string& line) {
                if (withDebug || level != engine::LogLevel::Debug) lines.push_back(line);
            });
    }
    ~LogCapture() { engine::Log::RemoveSink(id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines that contain `part`.
    int Count(const std::string& part) const {
        int n = 0;
        for (const std::string& line : lines) n += line.find(part) != std::string::npos;
        return n;
    }

    std::vector<std::string> lines;
    int id;
};

}  // namespace lastwall::testing
