#pragma once

namespace lastwall {
class EnergyManager;
}

namespace lastwall::content {

// The energy module on its own canvas (drawn at `sortingOrder`): the object "EnergyManager"
// holding the energy bar "EnergyBar" (count, regeneration bar, remaining time, the add button
// "_addEnergyButton" and the hidden spend button) and the buy window "_winBuyEnergy" with its
// rewarded-advertisement button "AdButton".
EnergyManager* AddEnergyManager(int sortingOrder);

}  // namespace lastwall::content
