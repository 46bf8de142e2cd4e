/*
 * Ties the energy display to this component's enabled state: hidden on enable, shown again on
 * disable.
 */
#include "battle/ui/energy_display_hider.h"

#include "battle/state/battle_services.h"

namespace lastwall {

void EnergyDisplayHider::OnEnable() {
    BattleServices::ShowEnergyDisplay(false);
}

void EnergyDisplayHider::OnDisable() {
    BattleServices::ShowEnergyDisplay(true);
}

}  // namespace lastwall
