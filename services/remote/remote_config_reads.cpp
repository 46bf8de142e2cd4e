/*
 * Feeds a configuration text to the profile's list parser; a missing or mistyped key has
 * `defaultString` parsed instead.
 */
#include "services/remote/remote_config_reads.h"

#include "core/profile/player_profile.h"

namespace lastwall {

std::vector<float> GetListFloatFromString(const std::string& key,
                                          const std::string& defaultString) {
    return PlayerProfile::GetListFloatFromString(GetConfigValue<std::string>(key, defaultString));
}

}  // namespace lastwall
