// The hero standing in the shop: the gun-type model it shows follows the weapon slots, and it
// looks tired while no energy is stored.
#include "battle/hero/player_controller.h"
#include "battle/hero/unit_model.h"
#include "core/feedback/icons_items_manager.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/render/draw_list.h"
#include "engine/sdl/frame.h"
#include "engine/ui/image.h"
#include "home/shop/character_manager_in_shop.h"
#include "home/shop/shop_hero_view.h"
#include "services/energy/energy_manager.h"
#include "tests/home/shop/shop_world.h"

namespace lastwall {
namespace {

using testing::kShop;
using testing::ShopWorld;
constexpr int kNone = -100;

// The scene's hero switch, which the shop's hero is once the shop has been opened.
CharacterManagerInShop* Hero() {
    return dynamic_cast<CharacterManagerInShop*>(CharacterManagerBySlot::Instance.get());
}

// The gun type of the one active model, or None when no model or several are active.
GunType Shown() {
    PlayerController* active = nullptr;
    for (PlayerController* player : Hero()->Players) {
        if (!player->gameObject()->activeInHierarchy()) continue;
        if (active) return GunType::None;
        active = player;
    }
    EXPECT_EQ(active, Hero()->currentPlayer.get());
    return active ? active->currentGunType : GunType::None;
}

TEST(ShopHero, ShowsTheModelOfTheWeaponJustEquippedAndTheNextOneAfterAClear) {
    ShopWorld world([](PlrProfData& d) {
        d.playerWeapons[1] = {{1, 0, kNone, false}, 5, 125};
        d.playerWeapons[2] = {{2, 0, kNone, false}, 0, 0};  // no ammunition
    });
    EnergyManager::SetEnergyCount(3);
    world.OpenShop();
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(Shown(), GunType::Pistol) << "the first slot with ammunition";
    world.Tap(ShopWorld::CardPath("_ShopGuns", "WeaponCard1") + "/ButtonEquip");
    EXPECT_EQ(Shown(), GunType::Usi);
    // Every model has the same figure: the icon above the hero names the weapon.
    auto* view = ShopWorld::Find<ShopHeroView>(kShop + "/ShopHero/Hero");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->weaponIcon->sprite,
              IconsItemsManager::Instance->GetIconItemByType(1, TYPE_ITEM::WEAPON));
    // Clearing the Uzi's slot shows the next slot with ammunition: the pistol's.
    world.Tap(kShop + "/Panels/_ShopGuns/Slots/WeaponSlot1/WeaponInSlot/ButClearSlot");
    EXPECT_EQ(Shown(), GunType::Pistol);
    ASSERT_NE(Hero()->currentPlayer->model, nullptr);
    EXPECT_EQ(Hero()->currentPlayer->model->state, UnitBodyState::Idle);

    // The model is drawn into the shop's hero frame, and only while the shop is open.
    engine::DrawList frame;
    engine::BuildFrame(frame);
    const int open = frame.quadCount();
    world.Tap(kShop + "/BtnShopClose");
    EXPECT_FALSE(Hero()->gameObject()->activeInHierarchy());
    world.OpenShop();
    EXPECT_TRUE(Hero()->gameObject()->activeInHierarchy());
    Hero()->currentPlayer->gameObject()->SetActive(false);
    engine::BuildFrame(frame);
    EXPECT_LT(frame.quadCount(), open) << "the hero's attachments are part of the shop's picture";
}

TEST(ShopHero, IsTiredWithoutEnergyAndIdleTheFrameAfterItComes) {
    ShopWorld world([](PlrProfData& d) { d.playerWeapons[1] = {{1, 0, kNone, false}, 5, 125}; });
    EnergyManager::SetEnergyCount(0);
    world.OpenShop();
    ASSERT_NE(Hero(), nullptr);
    // Without energy the hero still holds the first weapon, tired and tinted.
    EXPECT_EQ(Shown(), GunType::Pistol);
    ASSERT_NE(Hero()->model, nullptr);
    EXPECT_EQ(Hero()->model->state, UnitBodyState::HeroTired);
    auto* figure = Hero()->currentPlayer->GetComponent<engine::SkeletonRenderer>();
    EXPECT_EQ(figure->tint(), CharacterManagerInShop::kTiredTint);
    // The tired hero keeps its model.
    world.Tap(ShopWorld::CardPath("_ShopGuns", "WeaponCard1") + "/ButtonEquip");
    EXPECT_EQ(Shown(), GunType::Pistol);
    EnergyManager::SetEnergyCount(2);
    world.Run(1);
    EXPECT_EQ(Hero()->model->state, UnitBodyState::Idle);
    EXPECT_EQ(figure->tint(), engine::Color::White());
}

}  // namespace
}  // namespace lastwall
