/*
 * Keeps the hero shown in the shop in step with the weapon slots and the stored energy. Slot
 * events change which weapon's hero is shown, while CheckEnergy switches the model between idle
 * and tired, together with its tint. That check runs on enabling, at the start, on the
 * first-energy event and in every frame, so it acts only when the model's state has to change.
 */
#include "home/shop/character_manager_in_shop.h"

#include "battle/hero/player_controller.h"
#include "battle/hero/unit_model.h"
#include "core/profile/player_profile.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "home/shop/shop_item_generic.h"
#include "home/shop/slot_shop.h"
#include "services/energy/energy_manager.h"

namespace lastwall {

namespace {
int StoredEnergy() {
    // Read straight from the preferences, so no energy module is needed; a count never stored
    // reads as 0 and shows the hero tired.
    return engine::Prefs::GetInt(PlayerProfile::EnergyCountKey, 0);
}
}  // namespace

void CharacterManagerInShop::OnEnable() {
    // The handlers capture this object, so each one is registered under it as owner and OnDisable
    // must remove all three.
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
    CharacterManagerBySlot::Start();
    // Without energy the pick above shows nothing; the tired hero still holds its first weapon.
    if (!currentPlayer) {
        // A negative result means no slot was found, and then no hero is shown.
        const int slot = PlayerProfile::GetFirstSlotWithWeapon(-1);
        if (slot >= 0) ShowPlayerOfWeapon(PlayerProfile::GetIdWeaponInSlot(slot), false);
    }
    CheckEnergy();
}

void CharacterManagerInShop::Update() {
    CheckEnergy();
}

void CharacterManagerInShop::CheckEnergy() {
    if (StoredEnergy() > 0) {
        // The state test makes the per-frame call cheap: pose and tint are set once, when the hero
        // leaves another state for idle.
        if (model && model->state != UnitBodyState::Idle) {
            model->TryIdle();
            ShowTired(false);
        }
        return;
    }
    // The model may not be known yet, so it is taken from the hero on show; without a hero nothing
    // happens and a later frame tries again.
    if (!model)
        if (PlayerController* shown = currentPlayer.get()) model = shown->model;
    if (model && model->state != UnitBodyState::HeroTired) {
        model->TryTired();
        ShowTired(true);
    }
}

void CharacterManagerInShop::OnItemSetSlot(TYPE_ITEM typeIt, int idSlot, int) {
    if (typeIt != TYPE_ITEM::WEAPON) return;
    // The weapon is read back from the profile by slot, and the item number of the event is
    // ignored.
    OnSelectSlot(PlayerProfile::GetIdWeaponInSlot(idSlot), idSlot);
}

void CharacterManagerInShop::OnClearSlot(int idSlot, int, TYPE_ITEM typeItem) {
    if (typeItem != TYPE_ITEM::WEAPON) return;
    ChoiceNotEmptySlotWithBullet(idSlot, false);
}

void CharacterManagerInShop::OnGetFirstEnergy(int, int, int) {
    CheckEnergy();
}

void CharacterManagerInShop::ShowTired(bool tired) {
    auto* figure = model ? model->gameObject()->GetComponent<engine::SkeletonRenderer>() : nullptr;
    if (!figure) return;
    engine::MaterialPropertyBlock block;
    // The current block is read first so that setting the colour keeps the renderer's other
    // overrides. The tint stays on this renderer and leaves the shared material unchanged; white
    // takes it off again.
    figure->GetPropertyBlock(block);
    block.SetColor(engine::shader::kColor, tired ? kTiredTint : engine::Color::White());
    figure->SetPropertyBlock(block);
}

}  // namespace lastwall
