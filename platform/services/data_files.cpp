#include "platform/services/data_files.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

std::optional<std::string> ReadDataFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

std::optional<std::string> ReplaceDataFile(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) return "cannot write " + temporary;
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (!error) return std::nullopt;
    fs::remove(temporary, error);
    return "cannot replace " + path;
}

std::string MoveDataFileAside(const std::string& path) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    const std::string aside = path + ".corrupt-" + std::to_string(seconds);
    std::error_code error;
    fs::rename(path, aside, error);
    return aside;
}

}  // namespace platform
