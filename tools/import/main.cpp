// lastwall-import: turns the design tables into the packaged data-table resources.
//
//   lastwall-import [--tables DIR] [--out DIR] [--data-dir DIR] [--log-level L]
//
// Builds the tool scene, runs its first frame (every importer reads its whole table and writes
// its records) and exits with 1 when a table problem stopped an import.

#include <iostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tools/import/import_scene.h"

namespace {

struct ImportOptions {
    std::string tables = LASTWALL_TABLES_DIR;
    std::string out = LASTWALL_DEFAULT_RESOURCE_DIR;
    std::string dataDir = LASTWALL_IMPORT_DATA_DIR;
    engine::LogLevel logLevel = engine::LogLevel::Warning;
};

constexpr const char* kUsage =
    "usage: lastwall-import [--tables DIR] [--out DIR] [--data-dir DIR] [--log-level L]\n"
    "  --tables DIR    folder of the design tables (default: " LASTWALL_TABLES_DIR
    ")\n"
    "  --out DIR       resource folder to write (default: " LASTWALL_DEFAULT_RESOURCE_DIR
    ")\n"
    "  --data-dir DIR  folder of the level configuration copies (default: " LASTWALL_IMPORT_DATA_DIR
    ")\n"
    "  --log-level L   debug, warning or error (default: warning)\n";

// Empty when the arguments read; otherwise what is wrong with them.
std::string ReadArguments(const std::vector<std::string>& arguments, ImportOptions& options) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (i + 1 >= arguments.size()) return name + " needs a value";
        const std::string& value = arguments[++i];
        if (name == "--tables") {
            options.tables = value;
        } else if (name == "--out") {
            options.out = value;
        } else if (name == "--data-dir") {
            options.dataDir = value;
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

int main(int argc, char** argv) {
    ImportOptions options;
    const std::string problem =
        ReadArguments(std::vector<std::string>(argv + 1, argv + argc), options);
    if (!problem.empty()) {
        std::cerr << "lastwall-import: " << problem << "\n" << kUsage;
        return 2;
    }
    engine::Log::SetMinimumLevel(options.logLevel);
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.headless = true;
    runtimeOptions.dataDir = options.dataDir;
    runtimeOptions.resourceDir = options.out;
    engine::Runtime runtime(runtimeOptions);
    lastwall::importer::RegisterImportScene(options.tables);
    runtime.LoadSceneNow(lastwall::importer::kImportSceneName);
    runtime.Step();
    if (!lastwall::importer::EveryImportSucceeded()) {
        std::cerr << "lastwall-import: a design table has a problem (see the error above)\n";
        return 1;
    }
    return 0;
}
