#pragma once

#include "battle/ui/slot_battle_generic.h"
#include "core/tables/item_types.h"

namespace lastwall {

// The battle HUD's booster slot: held for delayOnStart seconds when the level starts and for the
// booster's cooldown after each firing, and while an effect zone is being placed. A tap spends a
// charge of the saved record and fires the booster: the hero throws a bomb or an air strike
// comes down.
class SlotBattleBooster : public SlotBattleGeneric {
public:
    EffectType currentEffectType = EffectType::EXPLODE;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    void GetUpgradeInfoItem();
    void ButSelectSlot();
    void ThrowGrenade();
    void ThrowFlash();
    void ThrowMolotov();
    void ThrowFreeze();
    void FireRockets();
    void FireBomb();
    void OnBtnClick_AffectZoneType();

private:
    // Charges left in the saved record; a negative count reads 0.
    int ChargesLeft() const;
    // Whether the firing can run now: an active hero for a throw, the strike manager for a strike.
    bool CanFire(bool strike) const;
    void Fire(bool strike, void (*effect)());
};

}  // namespace lastwall
