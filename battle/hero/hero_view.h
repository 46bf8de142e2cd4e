#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/hero/unit_view.h"

namespace lastwall {

// Animation sets of a hero model, indexed by the GunType value.
struct AnimRefAssetHero {
    std::vector<UnitAnimData> animData;
};

// The view of a hero model: its animation set follows the weapon type it shows.
class HeroView : public UnitView {
public:
    std::shared_ptr<const AnimRefAssetHero> animRefAssetHeroParam;

    void Start() override;
    void Update() override;

private:
    void CheckWeaponType(bool firstStart);
    void HoldWeapon();

    std::string heldWeaponSkin_;
};

}  // namespace lastwall
