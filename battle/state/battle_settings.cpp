/*
 * Hands the battle its remote settings through one shared check: a usable value passes unchanged,
 * any other is logged on each read and replaced by the caller's fallback.
 */
#include "battle/state/battle_settings.h"

#include <algorithm>

#include "core/settings/plr_remote_settings.h"
#include "engine/core/log.h"

namespace lastwall {

namespace {
int Checked(const char* name, int value, bool ok, int safe) {
    if (ok) return value;
    engine::Log::Warning("BattleSettings:: ", name, " ", value, " cannot be used; reading ", safe);
    return safe;
}
}  // namespace

int BattleSettings::ContinueGemPrice() {
    const int price = PlrRemoteSettings::healthPriceByGems;
    return Checked("healthPriceByGems", price, price >= 0, 15);
}

int BattleSettings::ContinuePercent(int percent) {
    // The clamp gives both the test and the fallback: 150 is held to 100, which differs, so 100 is
    // returned with a warning; 40 passes.
    const int held = std::clamp(percent, 1, 100);
    return Checked("continue percentage", percent, held == percent, held);
}

int BattleSettings::MaxEnergy() {
    const int max = PlrRemoteSettings::MaxEnergy;
    return Checked("MaxEnergy", max, max >= 1, 1);
}

int BattleSettings::LevelEnergyPrice() {
    const int price = PlrRemoteSettings::energyPriceForLevel;
    return Checked("energyPriceForLevel", price, price >= 0, 0);
}

}  // namespace lastwall
