#pragma once

#include <span>
#include <string>
#include <variant>

namespace lastwall {

// Rows of the apply that do more than store one value.
enum class RemoteSettingRow { LevelCount, DifficultyList, HelmetList, MaxEnergy, AdsAppKey };

// One key of the remote configuration, in the order the apply reads them: the setting of the
// same name, or a row with work of its own.
struct RemoteSettingField {
    const char* key;
    std::variant<int*, float*, bool*, std::string*, RemoteSettingRow> target;
};

std::span<const RemoteSettingField> RemoteSettingFields();

}  // namespace lastwall
