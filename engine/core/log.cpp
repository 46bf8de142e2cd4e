/*
 * Sends log lines to stderr, an optional file and the registered sinks, all held in one state
 * behind a mutex. The Log templates first test lowestKept_, an atomic read without the lock, and
 * reach Write only when the line may be wanted. Code that changes the sinks or the minimum must
 * therefore call UpdateLowestKept before it lets go of the mutex. LogCapture is a sink tied to an
 * object's lifetime.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    LogLevel minimum = LogLevel::Debug;
    // A second bar for stderr alone: a line has to pass `minimum` too, so a lower value here has
    // no effect.
    LogLevel stderrMinimum = LogLevel::Debug;
    bool toStderr = true;
    std::ofstream file;
    std::map<int, Log::Sink> sinks;
    int nextSink = 1;
};
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
    auto& s = State();
    // Sinks are called from a copy after the lock is released. The mutex is not recursive, so a
    // sink that logs or removes itself could not run under it.
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (!s.sinks.empty()) sinks = s.sinks;
        if (level >= s.minimum) {
            if (s.toStderr && level >= s.stderrMinimum)
                std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
            if (s.file.is_open())
                s.file << '[' << LevelName(level) << "] " << line << '\n' << std::flush;
        }
    }
    // Captures see every line whatever the minimum level, so tests do not depend on it.
    for (auto& [id, sink] : sinks) sink(level, line);
}

// Called with the state locked.
void Log::UpdateLowestKept() {
    const LogState& s = State();
    // Sinks take lines below the minimum, so a single one lowers the gate to Debug. With minimum
    // Error and no sinks the gate is 2, and Debug (0) and Warning (1) lines are never joined.
    lowestKept_ = static_cast<int>(s.sinks.empty() ? s.minimum : LogLevel::Debug);
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
    State().stderrMinimum = level;
    UpdateLowestKept();
}

void Log::SetStderrLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().stderrMinimum = level;
}

LogLevel Log::MinimumLevel() {
    std::lock_guard lock(State().mutex);
    return State().minimum;
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    int id = State().nextSink++;
    State().sinks[id] = std::move(sink);
    UpdateLowestKept();
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
    UpdateLowestKept();
}

void Log::SetStderr(bool on) {
    std::lock_guard lock(State().mutex);
    State().toStderr = on;
}

bool Log::SetFile(const std::string& path) {
    std::lock_guard lock(State().mutex);
    auto& file = State().file;
    if (file.is_open()) file.close();
    if (path.empty()) return true;
    file.open(path, std::ios::app);
    return file.is_open();
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value cast from outside the enum.
    return "?";
}

// Matches LevelName exactly, so "warning" parses and "Warning" does not. On failure `out` keeps
// its value, which lets a caller preset a default.
bool Log::ParseLevel(const std::string& text, LogLevel& out) {
    for (LogLevel level : {LogLevel::Debug, LogLevel::Warning, LogLevel::Error}) {
        if (text == LevelName(level)) {
            out = level;
            return true;
        }
    }
    return false;
}

LogCapture::LogCapture() {
    // The sink holds `this`, so the capture must stay at its address and remove the sink when it
    // goes.
    sink_ = Log::AddSink([this](LogLevel level, const std::string& text) {
        lines_.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sink_);
}

bool LogCapture::Contains(const std::string& fragment) const {
    return Count(fragment) > 0;
}

bool LogCapture::Contains(LogLevel level, const std::string& fragment) const {
    for (auto& line : lines_)
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::Count(const std::string& fragment) const {
    int n = 0;
    for (auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
