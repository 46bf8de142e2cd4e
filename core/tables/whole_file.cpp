/*
 * Moves whole files between disk and a string in binary mode, so line ends pass unchanged. Writing
 * throws on failure, while reading returns nothing if the file does not open.
 */
#include "core/tables/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lastwall {

void WriteWholeFile(const std::string& path, const std::string& text) {
    const auto fail = [&path](const std::string& reason) {
        throw FileWriteError("cannot write the file " + path + ": " + reason);
    };
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    // The call also returns false when the folder already exists, so the error code decides.
    if (!folder.empty() && !std::filesystem::create_directories(folder, error) && error) {
        fail("cannot make the folder " + folder.string() + ": " + error.message());
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) fail(std::strerror(errno));
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Saved before fclose, which may overwrite errno. Closing flushes buffered bytes, so its
    // result counts as well.
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written) fail(std::strerror(writeError));
    if (!closed) fail(std::strerror(errno));
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace lastwall
