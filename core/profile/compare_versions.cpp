/*
 * Compares dotted versions part by part as numbers, so "1.10" is newer than "1.9". The first
 * differing part decides, giving -1 or 1, and 0 means equal.
 */
#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>
#include <vector>

#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "platform/text/number_text.h"

namespace lastwall {

namespace {

// The parts are views into the given text, which must outlive them. Empty parts are kept so that
// later ones hold their position: "1..2" gives "1", "" and "2".
std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// A version part as a number. Remote settings feed these texts, so a part that is not a number
// reads its leading digits (else 0) with a warning instead of failing.
int VersionPart(std::string_view part, std::string_view version) {
    if (std::optional<int> number = platform::ParseInt(part)) return *number;
    long long leading = 0;
    for (char c : part) {
        if (c < '0' || c > '9') break;
        // The cap keeps a long run of digits from overflowing and lets the result fit an int.
        leading = std::min<long long>(leading * 10 + (c - '0'), INT_MAX);
    }
    engine::Log::Warning("PlayerProfile::CompareVersions:: the part '", part, "' of version '",
                         version, "' is not a number; it counts as ", leading);
    return static_cast<int>(leading);
}

}  // namespace

int PlayerProfile::CompareVersions(const std::string& version1, const std::string& version2) {
    const std::vector<std::string_view> parts1 = SplitKeepingEmpty(version1, '.');
    const std::vector<std::string_view> parts2 = SplitKeepingEmpty(version2, '.');
    const size_t count = std::max(parts1.size(), parts2.size());
    for (size_t i = 0; i < count; ++i) {
        // A missing part counts as 0, so "1.2" equals "1.2.0".
        const int a = i < parts1.size() ? VersionPart(parts1[i], version1) : 0;
        const int b = i < parts2.size() ? VersionPart(parts2[i], version2) : 0;
        if (a < b) return -1;
        if (a > b) return 1;
    }
    return 0;
}

}  // namespace lastwall
