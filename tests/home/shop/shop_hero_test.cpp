// The hero standing in the shop: the weapon it shows follows the weapon slots, and it looks
// tired while no energy is stored.
#include "battle/hero/unit_model.h"
#include "engine/core/prefs.h"
#include "home/shop/character_manager_in_shop.h"
#include "tests/home/shop/shop_world.h"

namespace lastwall {
namespace {

using testing::kShop;
using testing::ShopWorld;
constexpr int kNone = -100;

CharacterManagerInShop* Hero() {
    return ShopWorld::Find<CharacterManagerInShop>(kShop + "/ShopHero");
}

TEST(ShopHero, ShowsTheWeaponJustEquippedAndTheNextOneAfterAClear) {
    ShopWorld world([](PlrProfData& d) {
        d.playerWeapons[1] = {{1, 0, kNone, false}, 5, 125};
        d.playerWeapons[2] = {{2, 0, kNone, false}, 0, 0};  // no ammunition
    });
    engine::Prefs::SetInt("EnergyCount", 3);
    world.OpenShop();
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(Hero()->currentWeapon, 0) << "the first slot with ammunition";
    world.Tap(ShopWorld::CardPath("_ShopGuns", "WeaponCard1") + "/ButtonEquip");
    EXPECT_EQ(Hero()->currentWeapon, 1);
    // Clearing the Uzi's slot shows the next slot with ammunition: the pistol's.
    world.Tap(kShop + "/Panels/_ShopGuns/Slots/WeaponSlot1/WeaponInSlot/ButClearSlot");
    EXPECT_EQ(Hero()->currentWeapon, 0);
    EXPECT_EQ(Hero()->model->state, UnitBodyState::Idle);
}

TEST(ShopHero, IsTiredWithoutEnergyAndIdleTheFrameAfterItComes) {
    ShopWorld world([](PlrProfData& d) { d.playerWeapons[1] = {{1, 0, kNone, false}, 5, 125}; });
    engine::Prefs::SetInt("EnergyCount", 0);
    world.OpenShop();
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(Hero()->model->state, UnitBodyState::HeroTired);
    // The tired hero keeps its weapon.
    world.Tap(ShopWorld::CardPath("_ShopGuns", "WeaponCard1") + "/ButtonEquip");
    EXPECT_EQ(Hero()->currentWeapon, 0);
    engine::Prefs::SetInt("EnergyCount", 2);
    world.Run(1);
    EXPECT_EQ(Hero()->model->state, UnitBodyState::Idle);
}

}  // namespace
}  // namespace lastwall
