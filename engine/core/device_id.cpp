/*
 * Reads the installation's identifier from its file, or makes and stores a new one when the file
 * holds no valid text.
 */
#include "engine/core/device_id.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace engine {

namespace {
bool IsHexId(const std::string& text) {
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}
}  // namespace

std::string DeviceUniqueIdentifier() {
    const std::filesystem::path file =
        std::filesystem::path(Application::persistentDataPath()) / "install_id";
    std::string id;
    // Extraction stops at whitespace, so the newline written below never becomes part of the
    // identifier.
    if (std::ifstream in(file); in) in >> id;
    if (IsHexId(id)) return id;
    // A missing or empty file leaves id empty and gets no warning.
    if (!id.empty())
        Log::Warning("Application:: ", file.string(), " holds no identifier; a new one is made");
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 15);
    id.clear();
    for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[digit(source)];
    std::error_code error;
    // The error is not examined here: if the folder is missing, opening the file fails and is
    // logged below.
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file);
    out << id << '\n';
    if (!out)
        Log::Error("Application:: cannot write ", file.string(), "; the identifier lasts this run");
    return id;
}

}  // namespace engine
