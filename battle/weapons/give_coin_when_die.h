#pragma once

#include "battle/weapons/coin_item.h"
#include "engine/core/component.h"

namespace engine {
struct Template;
}  // namespace engine

namespace lastwall {

// The drop roll of a killed enemy: nothing, coins, ammunition for an owned weapon other than the
// first, or a charge for an owned booster, by the remote chances; the drop is placed where the
// enemy fell, kept a unit inside the screen's edges.
class GiveCoinWhenDie : public engine::Component {
public:
    float chanceSpawnMoney = 0.1f;
    float chanceSpawnBonus = 0.2f;
    const engine::Template* coinObj = nullptr;

    void GiveCoin();
    // The drop of a roll from 1 to 1000.
    void GiveCoinForRoll(int roll);
    // A weighted index into a list of bonusCount entries, from startNumber on: each entry 0.4
    // times as likely as the one before.
    static int GenerateRandomId(int startNumber, int bonusCount);
    void SetBonus(int _param, BONUS_TYPE _bonusType);

private:
    // The drop of the weapon and booster bands, from the owned lists.
    void GiveItem(bool weaponBand);
    void GiveCoins();
};

}  // namespace lastwall
