/*
 * Tries a short list of paths in order and returns the first that is a regular file.
 */
#include "engine/render/font_file.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace engine {

std::optional<std::string> FindFontFile() {
    std::vector<std::string> candidates;
    // Listed first so that it wins over an installed font. An empty value is skipped, and one that
    // names no file falls through to the paths below.
    if (const char* env = std::getenv("LASTWALL_FONT"); env && *env) candidates.push_back(env);
    candidates.push_back("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    candidates.push_back("/usr/share/fonts/wqy-microhei/wqy-microhei.ttc");
    candidates.push_back("/usr/local/share/fonts/wqy-microhei.ttc");
    for (auto& path : candidates) {
        std::error_code error;
        // With an error code passed in, a path that cannot be checked counts as absent instead of
        // throwing.
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return std::nullopt;
}

std::string MissingFontMessage() {
    return "Text: font wqy-microhei.ttc not found (install the Debian package "
           "fonts-wqy-microhei, or set LASTWALL_FONT to a font file); labels are not drawn";
}

}  // namespace engine
