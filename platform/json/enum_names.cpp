#include "platform/json/enum_names.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace platform::enum_detail {

std::string_view NumberText(long long value) {
    // Map nodes never move, so a view into a stored text stays valid; only values outside an
    // enum's range land here, so the map stays small.
    static std::mutex guard;
    static std::unordered_map<long long, std::string> texts;
    const std::lock_guard lock(guard);
    auto [entry, added] = texts.try_emplace(value);
    if (added) entry->second = std::to_string(value);
    return entry->second;
}

}  // namespace platform::enum_detail
