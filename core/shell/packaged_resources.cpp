#include "core/shell/packaged_resources.h"

#include <filesystem>

namespace lastwall {

std::string MissingPackagedResource(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return folder;
    // One file of each build step that fills the folder: the imported tables, the generated art
    // and sounds, the packaged remote configuration.
    for (const char* part : {"Locale/loc0.txt", "Levels/level1.txt", "Weapons/weapon0.txt",
                             "Sprites", "Icons", "Sounds", "RemoteConfig/remoteConfig.json"})
        if (!fs::exists(fs::path(folder) / part, error)) return (fs::path(folder) / part).string();
    return "";
}

}  // namespace lastwall
