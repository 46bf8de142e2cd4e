#include "engine/core/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/runtime.h"

namespace engine {

const std::string& Resources::Root() {
    return Runtime::Current().options().resourceDir;
}

std::optional<std::string> Resources::Find(const std::string& path, const std::string& extension) {
    std::filesystem::path file = std::filesystem::path(Root()) / (path + extension);
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return file.string();
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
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
