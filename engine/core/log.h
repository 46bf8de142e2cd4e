#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/text.h"

namespace engine {

enum class LogLevel { Debug = 0, Warning = 1, Error = 2 };

// The program's log. Lines go to every sink (stderr and log.txt in the data folder in a run;
// captures in tests). Arguments are joined with ToText, so numbers read as the game prints them.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    template <class... Args>
    static void Debug(const Args&... args) {
        if (Keeps(LogLevel::Debug)) Write(LogLevel::Debug, Concat(args...));
    }
    template <class... Args>
    static void Warning(const Args&... args) {
        if (Keeps(LogLevel::Warning)) Write(LogLevel::Warning, Concat(args...));
    }
    template <class... Args>
    static void Error(const Args&... args) {
        if (Keeps(LogLevel::Error)) Write(LogLevel::Error, Concat(args...));
    }

    static void Write(LogLevel level, const std::string& line);
    // Whether a line of `level` reaches a file, the terminal or a sink: a line nobody keeps is
    // never put together.
    static bool Keeps(LogLevel level) {
        return static_cast<int>(level) >= lowestKept_.load(std::memory_order_relaxed);
    }
    // The lowest level written anywhere; the terminal's minimum follows it.
    static void SetMinimumLevel(LogLevel level);
    // Raises the terminal's minimum above the file's (call after SetMinimumLevel).
    static void SetStderrLevel(LogLevel level);
    static LogLevel MinimumLevel();
    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Sends lines to stderr (on by default).
    static void SetStderr(bool on);
    // Appends lines to a file (empty path closes it).
    static bool SetFile(const std::string& path);
    static const char* LevelName(LogLevel level);
    static bool ParseLevel(const std::string& text, LogLevel& out);

private:
    static void UpdateLowestKept();
    static inline std::atomic<int> lowestKept_ = 0;
};

// Collects every line logged while it lives; tests read what the game said.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(const std::string& fragment) const;
    bool Contains(LogLevel level, const std::string& fragment) const;
    int Count(const std::string& fragment) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    int sink_;
};

}  // namespace engine
