/*
 * Turns the argument list and a few environment variables into launch options. Folders from the
 * environment are filled in first, so an argument read later replaces them. Arguments are read
 * from left to right, and the first bad one stops the reading with an error text; the options then
 * hold whatever was read up to that point. When an option that takes a value is repeated, the last
 * value holds.
 */
#include "core/shell/command_line.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "core/settings/plr_remote_settings.h"

namespace lastwall {

namespace {
// An unset variable and one set to nothing both come back empty, so callers treat them alike and
// go on to their next choice.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// LASTWALL_DATA_DIR is taken as it stands, while each other base gets a lastwall folder below it.
// With only HOME=/home/u set, the result is /home/u/.local/share/lastwall.
std::string DefaultDataDir() {
    if (auto dir = Env("LASTWALL_DATA_DIR"); !dir.empty()) return dir;
    std::filesystem::path base;
    if (auto xdg = Env("XDG_DATA_HOME"); !xdg.empty())
        base = xdg;
    else if (auto home = Env("HOME"); !home.empty())
        base = std::filesystem::path(home) / ".local" / "share";
    else
        base = std::filesystem::temp_directory_path();
    return (base / "lastwall").string();
}

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character that does not fit, so the end pointer must be
    // checked too: 12x reads as 12 but is refused for the leftover x. In that case out has already
    // been changed.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// "WIDTHxHEIGHT", each side 1 to kLargestWindow pixels.
constexpr int kLargestWindow = 16384;
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    // 1280x720 splits at index 4 into 1280 and 720. A second x, as in 1280x720x2, stays in the
    // height part and makes it fail as leftover text.
    const size_t x = text.find('x');
    return x != std::string::npos && ParseNumber(text.substr(0, x), width) &&
           ParseNumber(text.substr(x + 1), height) && width >= 1 && width <= kLargestWindow &&
           height >= 1 && height <= kLargestWindow;
}
}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    LaunchOptions& o = parsed.options;
    o.dataDir = DefaultDataDir();
    o.resourceDir = Env("LASTWALL_RESOURCES");
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the current one and moves i onto it, so the loop does not read
        // the value as an option. Whatever follows is taken: after --data-dir, the text --headless
        // would become the folder name.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                parsed.error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--frames") {
            if (!value(v)) break;
            // The default of -1 cannot be typed, so a run without a frame limit is had by leaving
            // the option out.
            if (!ParseNumber(v, o.frames) || o.frames < 0)
                parsed.error = "--frames takes a whole number >= 0";
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) break;
        } else if (arg == "--resources") {
            if (!value(o.resourceDir)) break;
        } else if (arg == "--seed") {
            if (!value(v)) break;
            // The seed is unsigned, and from_chars takes no minus sign for unsigned types, so -1
            // is refused instead of wrapping to a huge seed.
            if (!ParseNumber(v, o.seed)) parsed.error = "--seed takes a whole number >= 0";
            o.seedGiven = true;
        } else if (arg == "--fixed-dt") {
            if (!value(v)) break;
            // The range test is written as a negation so that it refuses nan as well: from_chars
            // can read it, and each comparison with it is false. 1 is allowed, 0 is not.
            if (!ParseNumber(v, o.fixedDt) || !(o.fixedDt > 0 && o.fixedDt <= 1))
                parsed.error = "--fixed-dt takes seconds between 0 and 1";
        } else if (arg == "--log-level") {
            if (!value(v)) break;
            if (!engine::Log::ParseLevel(v, o.logLevel))
                parsed.error = "--log-level takes debug, warning or error";
            o.logLevelGiven = true;
        } else if (arg == "--level") {
            if (!value(v)) break;
            if (!ParseNumber(v, o.level) || o.level < 1 ||
                o.level > PlrRemoteSettings::countAllLevels)
                parsed.error = "--level takes a level number from 1 to " +
                               std::to_string(PlrRemoteSettings::countAllLevels);
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) break;
        } else if (arg == "--window-size") {
            if (!value(v)) break;
            if (!ParseWindowSize(v, o.windowWidth, o.windowHeight))
                parsed.error = "--window-size takes WIDTHxHEIGHT in pixels, each 1 to " +
                               std::to_string(kLargestWindow);
        } else if (arg == "--scene") {
            if (!value(o.scene)) break;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--input") {
            if (!value(o.input)) break;
        } else if (arg == "--random-input") {
            if (!value(v)) break;
            if (!ParseNumber(v, o.randomInputSeed))
                parsed.error = "--random-input takes a seed, a whole number >= 0";
            o.randomInput = true;
        } else if (arg == "--quit-after-level") {
            o.quitAfterLevel = true;
        } else {
            parsed.error = "unknown argument: " + arg;
        }
        // Ends the loop for the branches that set an error without breaking, so a later argument
        // cannot overwrite the first error.
        if (!parsed.error.empty()) break;
    }
    return parsed;
}

std::string UsageText() {
    return "usage: lastwall [--headless] [--frames N] [--data-dir DIR] [--resources DIR]\n"
           "                [--seed N] [--fixed-dt S] [--log-level debug|warning|error]\n"
           "                [--screenshot FILE] [--window-size WxH] [--scene NAME]\n"
           "                [--input FILE] [--level N] [--random-input SEED]\n"
           "                [--quit-after-level] [--autoplay]\n";
}

// A headless run without --log-level gets the default of LaunchOptions, which is Debug.
engine::LogLevel TerminalLogLevel(const LaunchOptions& options) {
    if (options.headless || options.logLevelGiven) return options.logLevel;
    return engine::LogLevel::Warning;
}

}  // namespace lastwall
