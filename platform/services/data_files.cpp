/*
 * Reads, replaces and sets aside small whole files. Failures come back as values: an empty
 * optional from reading, a reason from replacing.
 */
#include "platform/services/data_files.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/file_replace.h"

namespace platform {

namespace fs = std::filesystem;

std::optional<std::string> ReadDataFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file marks only the output stream as failed, so it still yields an empty string
    // rather than nothing.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

std::optional<std::string> ReplaceDataFile(const std::string& path, const std::string& text) {
    return engine::ReplaceFileAtomically(path, text);
}

std::string MoveDataFileAside(const std::string& path) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    const std::string aside = path + ".corrupt-" + std::to_string(seconds);
    std::error_code error;
    // The error_code form does not throw, and the name is returned whether or not the rename
    // worked.
    fs::rename(path, aside, error);
    return aside;
}

}  // namespace platform
