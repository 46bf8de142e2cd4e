#include "home/shop/character_manager_in_shop.h"

#include "battle/hero/unit_model.h"
#include "core/feedback/icons_items_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/ui/image.h"
#include "home/shop/shop_item_generic.h"
#include "home/shop/slot_shop.h"
#include "services/energy/energy_manager.h"

namespace lastwall {

namespace {
constexpr int kNone = -100;
const engine::Color kTiredTint{0.6f, 0.6f, 0.7f, 1};
}  // namespace

void CharacterManagerInShop::OnEnable() {
    SlotShop::OnClearSlot.Add(
        [this](int slot, int weapon, TYPE_ITEM kind) { OnClearSlot(slot, weapon, kind); }, this);
    ShopItemGeneric::OnItemSetSlot.Add(
        [this](TYPE_ITEM kind, int slot, int item) { OnItemSetSlot(kind, slot, item); }, this);
    EnergyManager::OnGetFirstEnergy.Add(
        [this](int energy, int slot, int item) { OnGetFirstEnergy(energy, slot, item); }, this);
    CheckEnergy();
}

void CharacterManagerInShop::OnDisable() {
    SlotShop::OnClearSlot.RemoveOwner(this);
    ShopItemGeneric::OnItemSetSlot.RemoveOwner(this);
    EnergyManager::OnGetFirstEnergy.RemoveOwner(this);
}

void CharacterManagerInShop::Start() {
    if (!model) model = GetComponent<UnitModel>();
    // The first pick shows a weapon even with no energy stored, as the hero has to hold one.
    const int weapon = WeaponOfNextSlotWithBullets(-1);
    if (weapon >= 0) {
        currentWeapon = weapon;
        ShowPose();
    }
    CheckEnergy();
}

void CharacterManagerInShop::Update() {
    CheckEnergy();
}

int CharacterManagerInShop::StoredEnergy() {
    return engine::Prefs::GetInt(PlayerProfile::EnergyCountKey, 0);
}

void CharacterManagerInShop::CheckEnergy() {
    if (StoredEnergy() > 0) {
        if (model && model->state != UnitBodyState::Idle) {
            model->TryIdle();
            ShowPose();
        }
        return;
    }
    if (!model) model = GetComponent<UnitModel>();
    if (model && model->state != UnitBodyState::HeroTired) {
        model->TryTired();
        ShowPose();
    }
}

void CharacterManagerInShop::OnItemSetSlot(TYPE_ITEM typeIt, int idSlot, int) {
    if (typeIt != TYPE_ITEM::WEAPON) return;
    PickPlayer(PlayerProfile::GetIdWeaponInSlot(idSlot));
}

void CharacterManagerInShop::OnClearSlot(int idSlot, int, TYPE_ITEM typeItem) {
    if (typeItem != TYPE_ITEM::WEAPON) return;
    PickPlayer(WeaponOfNextSlotWithBullets(idSlot));
}

void CharacterManagerInShop::OnGetFirstEnergy(int, int, int) {
    CheckEnergy();
}

void CharacterManagerInShop::PickPlayer(int idWeapon) {
    if (StoredEnergy() <= 0) {
        engine::Log::Debug("CharacterManagerInShop:: no energy: the tired hero keeps weapon ",
                           currentWeapon);
        return;
    }
    if (idWeapon < 0) return;
    currentWeapon = idWeapon;
    ShowPose();
}

int CharacterManagerInShop::WeaponOfNextSlotWithBullets(int afterSlot) {
    const int slot = PlayerProfile::GetFirstSlotWithWeapon(afterSlot);
    return slot >= 0 ? PlayerProfile::GetIdWeaponInSlot(slot) : kNone;
}

void CharacterManagerInShop::ShowPose() {
    const bool tired = model && model->state == UnitBodyState::HeroTired;
    if (heroPicture) heroPicture->color = tired ? kTiredTint : engine::Color::White();
    if (!weaponPicture || currentWeapon < 0 || !IconsItemsManager::Instance) return;
    weaponPicture->sprite =
        IconsItemsManager::Instance->GetIconItemByType(currentWeapon, TYPE_ITEM::WEAPON);
    // A tired hero lowers the weapon.
    weaponPicture->transform()->SetLocalEulerAngles({0, 0, tired ? -35.0f : 0.0f});
}

}  // namespace lastwall
