#include "support/built_in_settings.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/settings/plr_remote_settings.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/remote/remote_setting_fields.h"

namespace lastwall::testing {

namespace {

using Setting = std::variant<std::pair<int*, int>, std::pair<float*, float>, std::pair<bool*, bool>,
                             std::pair<std::string*, std::string>>;

template <class T>
Setting Keep(T* setting) {
    return std::pair<T*, T>{setting, *setting};
}

// Every setting the configuration writes, and those it never writes or writes through a row (the
// ad-mediation wrapper's key among them).
std::vector<Setting> Take() {
    using S = PlrRemoteSettings;
    std::vector<Setting> kept = {Keep(&AdMediationManager::appKey),
                                 Keep(&S::countAllLevels),
                                 Keep(&S::MaxEnergy),
                                 Keep(&S::AdsAppKey),
                                 Keep(&S::healthPercentByFree),
                                 Keep(&S::energyPriceForLevel),
                                 Keep(&S::versionRemoteSettings),
                                 Keep(&S::levelsCorrectParamsString),
                                 Keep(&S::levelsCorrectParamsStringB),
                                 Keep(&S::levelsHelmetCorrectParamsString)};
    for (const RemoteSettingField& field : RemoteSettingFields())
        std::visit(
            [&kept](auto target) {
                if constexpr (!std::is_same_v<decltype(target), RemoteSettingRow>)
                    kept.push_back(Keep(target));
            },
            field.target);
    return kept;
}

const std::vector<Setting>& BuiltIn() {
    static const std::vector<Setting> kept = Take();
    return kept;
}

// Taken while the program starts, before any test has changed a setting (the settings are
// defined before this in this file, so they are initialised first).
[[maybe_unused]] const bool kTaken = (BuiltIn(), true);

}  // namespace

void RestoreBuiltInSettings() {
    for (const Setting& setting : BuiltIn())
        std::visit([](const auto& kept) { *kept.first = kept.second; }, setting);
}

}  // namespace lastwall::testing
