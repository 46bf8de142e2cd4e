// lastwall-import: turns the design tables into the packaged data-table resources.
//
//   lastwall-import [--tables DIR] [--out DIR] [--data-dir DIR] [--rooms DIR] [--room-seed N]
//                   [--log-level L] [--help]
//
// Builds the tool scene, runs its first frame (every importer reads its whole table and writes
// its records), prints the room import's summary and exits with 1 when a table problem stopped
// an import or a room level failed its check.

#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tools/import/import_scene.h"

namespace {

// The folders default to macros set at build time and the seed to kDefaultRoomSeed, so a run
// without arguments has a value for each setting. ReadArguments overwrites just the fields whose
// options are given.
struct ImportOptions {
    std::string tables = LASTWALL_TABLES_DIR;
    std::string out = LASTWALL_DEFAULT_RESOURCE_DIR;
    std::string dataDir = LASTWALL_IMPORT_DATA_DIR;
    lastwall::importer::RoomImportSettings rooms{LASTWALL_ROOMS_DIR, lastwall::kDefaultRoomSeed};
    engine::LogLevel logLevel = engine::LogLevel::Warning;
    bool help = false;
};

// The folder macros are joined to their neighbours as adjacent literals, so each must expand to a
// string literal. The default seed and log level are typed out by hand here and have to change
// together with ImportOptions.
constexpr const char* kUsage =
    "usage: lastwall-import [--tables DIR] [--out DIR] [--data-dir DIR] [--rooms DIR]\n"
    "                       [--room-seed N] [--log-level L] [--help]\n"
    "  --tables DIR    folder of the design tables (default: " LASTWALL_TABLES_DIR
    ")\n"
    "  --out DIR       resource folder to write (default: " LASTWALL_DEFAULT_RESOURCE_DIR
    ")\n"
    "  --data-dir DIR  folder of the level configuration copies (default: " LASTWALL_IMPORT_DATA_DIR
    ")\n"
    "  --rooms DIR     folder of the hand-made room levels (default: " LASTWALL_ROOMS_DIR
    ")\n"
    "  --room-seed N   seed of the room level generator, 0 to 4294967295 (default: 1)\n"
    "  --log-level L   debug, warning or error (default: warning)\n"
    "  --help          print this text and exit\n";

// The number must fill the whole text. For an unsigned type from_chars takes no leading space or
// sign, `stop != end` refuses a tail as in "12a", and 4294967296 fails as out of range.
std::optional<uint32_t> ReadSeed(const std::string& text) {
    uint32_t seed = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return seed;
}

// Empty when the arguments read; otherwise what is wrong with them.
std::string ReadArguments(const std::vector<std::string>& arguments, ImportOptions& options) {
    // Options are read left to right, so a repeated option keeps its last value, and a problem
    // that follows --help is still returned.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        // This runs before the name is compared with the known options, so an unknown option in
        // last place is reported as needing a value.
        if (i + 1 >= arguments.size()) return name + " needs a value";
        // Moving `i` here consumes the value whatever it looks like: "--out --help" names a folder
        // "--help" and does not ask for the help text.
        const std::string& value = arguments[++i];
        if (name == "--tables") {
            options.tables = value;
        } else if (name == "--out") {
            options.out = value;
        } else if (name == "--data-dir") {
            options.dataDir = value;
        } else if (name == "--rooms") {
            options.rooms.handMadeFolder = value;
        } else if (name == "--room-seed") {
            std::optional<uint32_t> seed = ReadSeed(value);
            if (!seed) return "--room-seed needs a whole number from 0 to 4294967295, not " + value;
            options.rooms.seed = *seed;
        } else if (name == "--log-level") {
            if (!engine::Log::ParseLevel(value, options.logLevel))
                return "unknown log level " + value;
        } else {
            return "unknown option " + name;
        }
    }
    return {};
}

}  // namespace

// Unreadable arguments return 2 and --help returns 0, both before the runtime exists, so neither
// reads a table or writes a resource.
int main(int argc, char** argv) {
    ImportOptions options;
    const std::string problem =
        ReadArguments(std::vector<std::string>(argv + 1, argv + argc), options);
    if (!problem.empty()) {
        std::cerr << "lastwall-import: " << problem << "\n" << kUsage;
        return 2;
    }
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }
    // Set before the runtime is built, so that its construction already logs at the chosen level.
    engine::Log::SetMinimumLevel(options.logLevel);
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.headless = true;
    runtimeOptions.dataDir = options.dataDir;
    runtimeOptions.resourceDir = options.out;
    engine::Runtime runtime(runtimeOptions);
    // The scene must be registered before LoadSceneNow asks for it by name.
    lastwall::importer::RegisterImportScene(options.tables, options.rooms);
    runtime.LoadSceneNow(lastwall::importer::kImportSceneName);
    runtime.Step();
    // Printed before the failure check, so a stopped import shows its summary too; the summary
    // goes to standard output, the problem to standard error.
    std::cout << "lastwall-import: " << lastwall::importer::RoomImportSummary() << "\n";
    if (!lastwall::importer::EveryImportSucceeded()) {
        std::cerr << "lastwall-import: a design table has a problem (see the error above)\n";
        return 1;
    }
    return 0;
}
