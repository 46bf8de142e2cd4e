/*
 * Turns resource names into file paths below the root folder and reads text resources. Lookups go
 * through Find, which checks the name before touching the disk.
 */
#include "engine/core/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

// Resource names come from data (speaker names build portrait paths), so a name may only reach
// files below the resource folder.
bool StaysInside(const std::string& path) {
    std::filesystem::path name(path);
    if (name.is_absolute() || name.has_root_path()) return false;
    // Compares whole path parts, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : name)
        if (part == "..") return false;
    return true;
}

}  // namespace

const std::string& Resources::Root() {
    return Runtime::Current().options().resourceDir;
}

std::optional<std::string> Resources::Find(const std::string& path, const std::string& extension) {
    if (!StaysInside(path)) {
        Log::Error("Resources: refused the resource name \"", path,
                   "\": it must be a relative path without \"..\" parts");
        return std::nullopt;
    }
    // The extension is appended to the string, so a dot already in the name is kept: "a.b" becomes
    // "a.b.txt".
    std::filesystem::path file = std::filesystem::path(Root()) / (path + extension);
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return file.string();
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    // The order sets the priority; a .txt that cannot be opened falls through to .json.
    for (const char* extension : {".txt", ".json"}) {
        auto file = Find(path, extension);
        if (!file) continue;
        std::ifstream in(*file, std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return std::nullopt;
}

}  // namespace engine
