#pragma once

namespace lastwall {

// The remote settings the battle reads, held to the values it can use: a value outside its
// range logs a warning and gives the safe value.
class BattleSettings {
public:
    // healthPriceByGems; below 0 reads 15.
    static int ContinueGemPrice();
    // A continue percentage, held to 1..100.
    static int ContinuePercent(int percent);
    // MaxEnergy; below 1 reads 1.
    static int MaxEnergy();
    // energyPriceForLevel; below 0 reads 0.
    static int LevelEnergyPrice();
};

}  // namespace lastwall
