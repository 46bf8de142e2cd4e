/*
 * Adds weapon behaviour to the generic slot: selecting, reloading and a low-clip warning. Awake
 * replaces the opening delay with the weapon's recharge time, which ShowReloadProgress uses as the
 * length of each overlay run. A tap on the selected slot raises the reload event and starts the
 * overlay, and OnReloadStart starts it for reloads reported from elsewhere. OnEnable catches up on
 * a selection made before the slot was listening.
 */
#include "battle/hero/character_manager_by_slot.h"
#include "battle/hero/player_controller.h"
#include "battle/state/game_manager.h"
#include "battle/ui/slot_battle_generic.h"
#include "battle/ui/slot_counts.h"
#include "core/profile/player_profile.h"
#include "core/tables/weapon_data.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "platform/json/enum_names.h"

namespace lastwall {

namespace {
constexpr int kEmpty = -100;

// The hero in hand is the model of the weapon in that slot, or there is no hero to ask.
bool HoldsWeaponOfSlot(int slot) {
    const GameManager* battle = GameManager::Instance.get();
    const PlayerController* hero = battle ? battle->Player : nullptr;
    // With nothing to compare against, the recorded choice is accepted.
    if (!hero || !PlayerProfile::gameData) return true;
    const int weapon = PlayerProfile::GetIdWeaponInSlot(slot);
    const auto& catalogue = PlayerProfile::weaponsList;
    // The range is checked before indexing, so a slot without a weapon answers false. The
    // comparison is by gun type, which is what the hero exposes, and not by weapon id.
    return weapon >= 0 && static_cast<size_t>(weapon) < catalogue.size() &&
           catalogue[static_cast<size_t>(weapon)].gunType == hero->currentGunType;
}
}  // namespace

void SlotBattleWeaponNew::Awake() {
    // Set before the base Awake, which copies it into both cooldown values; the weapon is ready
    // without an opening wait.
    delayOnStart = 0;
    SlotBattleGeneric::Awake();
    // Comes after the base Awake, which loads the item id and would overwrite coolDown. The
    // counter stays at 0, so no overlay runs yet. The time is read once, here.
    if (currentSlotInfo.itemIdSlot != kEmpty) coolDown = GetUpgradeInfoWeaponRechargeTime();
}

void SlotBattleWeaponNew::OnEnable() {
    SlotBattleGeneric::OnEnable();
    // The level-start choice, made while the slot was not listening. It stays recorded after the
    // player has chosen another weapon; the slots hidden by a pause keep that choice's marks.
    const int first = CharacterManagerBySlot::OnSelectSlotDisable_firstSlotWithWeapon;
    if (first == kEmpty) return;
    // If slot 0 was the recorded choice and the player has since moved to slot 1 with another gun
    // type, replaying slot 0 after a pause would mark the wrong slot.
    if (!HoldsWeaponOfSlot(first)) return;
    OnSelectSlotDisable(first, CharacterManagerBySlot::OnSelectSlotDisable_TYPE_ITEM);
}

void SlotBattleWeaponNew::Update() {
    // Counting is not switched off at zero, so the counter goes on below it; the clamp in
    // CheckCoolDownCounter keeps the overlay empty.
    if (allowCounting) CheckCoolDownCounter();
}

void SlotBattleWeaponNew::ShowAmmoCount() {
    SlotBattleGeneric::ShowAmmoCount();
    // The base call has already drawn the final text for the other counts, including 0 and the
    // negative unlimited one, so the weapon lookup is skipped for them.
    if (ammoCountItem != 1 && ammoCountItem != 2) return;
    const int id = currentSlotInfo.itemIdSlot;
    const UpgradeStep* step = SlotWeaponStep(id, "SlotBattleWeaponNew::ShowAmmoCount");
    if (!step) return;
    const int bullets = PlayerProfile::GetAmmoOrBulletsCountWeapon(id, typeItem);
    engine::Log::Debug("ShowAmmoCount::itemInfo.clipsCount = ", ammoCountItem,
                       " bulletsCount=", bullets, " clipSize=", step->clipSize);
    if (countAmmoTXT && LowOnClips(ammoCountItem, bullets, step->clipSize))
        WriteSlotCount(*countAmmoTXT, ammoCountItem, true);
}

void SlotBattleWeaponNew::OnReloadStart(int itemId) {
    engine::Log::Debug("OnReloadStart: itemId=", itemId);
    ShowReloadProgress(itemId);
}

void SlotBattleWeaponNew::ButSelectSlot() {
    engine::Log::Debug("ButSelectSlot: stateSlot=", platform::EnumName(StateSlot()));
    if (StateSlot() == STATE_SLOT_BW::SELECTED) {
        engine::Log::Debug("ButSelectSlot3: stateSlot=", platform::EnumName(StateSlot()));
        OnReloWeap.Raise(currentSlotInfo.itemIdSlot);
        // The overlay starts with the tap itself and does not wait for a listener to confirm the
        // reload.
        ShowReloadProgress(currentSlotInfo.itemIdSlot);
    } else if (StateSlot() == STATE_SLOT_BW::AVALABLE_WEAPON) {
        engine::Log::Debug("ButSelectSlot2: stateSlot=", platform::EnumName(StateSlot()));
        StateSlot(STATE_SLOT_BW::SELECTED);
        OnSelectSlotEvent();
    }
}

float SlotBattleWeaponNew::GetUpgradeInfoWeaponRechargeTime() const {
    engine::Log::Debug("GetUpgradeInfoWeaponRechargeTime::currentSlotInfo.itemIdSlot=",
                       currentSlotInfo.itemIdSlot);
    const UpgradeStep* step = SlotWeaponStep(
        currentSlotInfo.itemIdSlot, "SlotBattleWeaponNew::GetUpgradeInfoWeaponRechargeTime");
    // A weapon without a step gets 0, for which the overlay stays empty.
    return step ? step->rechargeTime : 0;
}

void SlotBattleWeaponNew::ShowReloadProgress(int itemId) {
    engine::Log::Debug("ShowReloadProgress::");
    // Reload events carry the item id of one weapon, and slots holding another must not start
    // their overlay.
    if (itemId != currentSlotInfo.itemIdSlot) return;
    allowCounting = true;
    // Starting again during a run refills the overlay: at a coolDown of 2, the fill returns to 1
    // and is 0.75 half a second later.
    coolDownCounter = coolDown;
}

}  // namespace lastwall
