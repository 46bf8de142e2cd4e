/*
 * Switches the active hero model to suit a chosen weapon. A slot selection enters through
 * OnSelectSlot and passes the Menu energy test in PickPlayer. ShowPlayerOfWeapon then turns the
 * weapon id into a gun type through the catalogue and swaps the models. Static callers reach the
 * scene's object through Instance, which Awake sets, and go on with a warning when there is none.
 * The room path compares gun type values directly and neither reads the catalogue nor carries a
 * position over.
 */
#include "battle/hero/character_manager_by_slot.h"

#include "battle/hero/player_controller.h"
#include "battle/state/battle_services.h"
#include "battle/ui/slot_battle_generic.h"
#include "core/audio/sound_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace lastwall {

namespace {
constexpr const char* kPrefix = "CharacterManagerBySlot:: ";

void PlaySwapSound() {
    if (SoundManager* sound = SoundManager::Instance.get()) SoundManager::PlaySfx(sound->swapGun);
}
}  // namespace

void CharacterManagerBySlot::Awake() {
    Instance = this;
}

void CharacterManagerBySlot::OnEnable() {
    // The lambda is registered with this object as owner, which is how OnDisable finds and removes
    // it.
    SlotBattleGeneric::OnSelectSlot.Add([this](int item, int slot) { OnSelectSlot(item, slot); },
                                        this);
}

void CharacterManagerBySlot::OnDisable() {
    SlotBattleGeneric::OnSelectSlot.RemoveOwner(this);
}

void CharacterManagerBySlot::Start() {
    // -1 stands for no current slot, so whichever slot the search finds counts as a change.
    if (engine::SceneManager::GetActiveScene().name != "RoomGame")
        ChoiceNotEmptySlotWithBullet(-1, false);
    engine::Log::Debug(
        kPrefix, "OnSelectSlotDisable subscribers=", OnSelectSlotDisable.HandlerCount(),
        " OnSelectSlot subscribers=", SlotBattleGeneric::OnSelectSlot.HandlerCount());
}

void CharacterManagerBySlot::PickPlayer(int idWeapon, bool setChoiceSound) {
    // Only the model change is refused here: OnSelectSlot still raises its event afterwards, so
    // the slot is marked as selected even without energy.
    if (engine::SceneManager::GetActiveScene().name == "Menu" &&
        BattleServices::GetEnergyCount() == 0)
        return;
    ShowPlayerOfWeapon(idWeapon, setChoiceSound);
}

void CharacterManagerBySlot::ShowPlayerOfWeapon(int idWeapon, bool setChoiceSound) {
    const auto& catalogue = PlayerProfile::weaponsList;
    // Both lookups finish before a model is touched, so an unknown id or a missing model returns
    // with the current hero still active.
    if (idWeapon < 0 || static_cast<size_t>(idWeapon) >= catalogue.size()) {
        engine::Log::Error(kPrefix, "PickPlayer: weapon ", idWeapon,
                           " is not in the weapon catalogue; the shown model stays");
        return;
    }
    const GunType type = catalogue[static_cast<size_t>(idWeapon)].gunType;
    PlayerController* match = nullptr;
    // The loop runs to its end, so if two models share a gun type the later one in Players is
    // taken.
    for (PlayerController* player : Players)
        if (player && player->currentGunType == type) match = player;
    if (!match) {
        engine::Log::Error(kPrefix, "PickPlayer: no hero model of gun type ",
                           platform::EnumName(type), "; the shown model stays");
        return;
    }
    // The match is switched off too, so picking the weapon already in hand still puts its model
    // through a full disable and enable.
    for (PlayerController* player : Players)
        if (player) player->gameObject()->SetActive(false);
    nextPlayer = match;
    // The place is copied only from a different, still existing hero; the first pick of a scene
    // leaves the model where it stands.
    if (PlayerController* old = currentPlayer.get(); old && old != match) {
        if (PlayerProfile::isUnlockHorizontalMove) {
            match->transform()->SetPosition(old->transform()->position());
            match->transform()->SetLocalScale(old->transform()->localScale());
            match->mainDirectionX = old->mainDirectionX;
        } else {
            match->movePercent = old->movePercent;
            // The target is the old hero's present percent, not its old target, so a glide under
            // way ends at the switch: a hero at 40 heading for 90 is replaced by one resting at
            // 40.
            match->targetPercent = old->movePercent;
            match->ForceMoveToNewPostion();
        }
    }
    currentPlayer = match;
    if (!match->gameObject()->activeSelf()) {
        engine::Log::Debug(kPrefix, "PickPlayer ", platform::EnumName(type), " at frame ",
                           engine::Time::frameCount());
        match->gameObject()->SetActive(true);
        if (setChoiceSound) PlaySwapSound();
    }
}

void CharacterManagerBySlot::OnSelectSlot(int itemId, int slotId) {
    PickPlayer(itemId, true);
    // Raised after the pick, so handlers already find the new hero in currentPlayer.
    OnSelectSlotDisable.Raise(slotId, TYPE_ITEM::WEAPON);
}

void CharacterManagerBySlot::ChoiceNotEmptySlotWithBullet(int currentSlot, bool dontDoPickPlayer) {
    if (!PlayerProfile::gameData) return;
    const int first = PlayerProfile::GetFirstSlotWithWeapon(currentSlot);
    // No event goes out when no slot qualifies or when the search returns the slot already in use.
    if (first < 0 || first == currentSlot) return;
    if (!dontDoPickPlayer) {
        if (CharacterManagerBySlot* instance = Instance.get()) {
            if (const SlotItemData* slot = PlayerProfile::ItemSlot(first, TYPE_ITEM::WEAPON))
                instance->PickPlayer(slot->itemIdSlot, false);
        } else {
            engine::Log::Warning(kPrefix, "no hero switch in the scene");
        }
    }
    OnSelectSlotDisable.Raise(first, TYPE_ITEM::WEAPON);
    // Only the choice made from -1 stays readable after the event. With currentSlot -1 and first 2
    // the pair becomes 2 and WEAPON; a later change from slot 2 to slot 0 puts it back to -100 and
    // NONE.
    if (currentSlot == -1) {
        OnSelectSlotDisable_firstSlotWithWeapon = first;
        OnSelectSlotDisable_TYPE_ITEM = TYPE_ITEM::WEAPON;
    } else {
        OnSelectSlotDisable_firstSlotWithWeapon = -100;
        OnSelectSlotDisable_TYPE_ITEM = TYPE_ITEM::NONE;
    }
}

void CharacterManagerBySlot::SetCurrentWeaponRoom(int currentWeaponId, bool setChoiceSound) {
    engine::Log::Debug(kPrefix, "SetCurrentWeaponRoom ", currentWeaponId);
    if (CharacterManagerBySlot* instance = Instance.get())
        instance->PickPlayerRoom(currentWeaponId, setChoiceSound);
    else
        engine::Log::Warning(kPrefix, "no hero switch in the scene");
}

void CharacterManagerBySlot::PickPlayerRoom(int idWeapon, bool setChoiceSound) {
    if (setChoiceSound) PlaySwapSound();
    // Brass knuckles have no model of their own here; the bare-handed one stands in for them.
    if (idWeapon == static_cast<int>(GunType::BrassKnuckles))
        idWeapon = static_cast<int>(GunType::None);
    PlayerController* match = nullptr;
    for (PlayerController* player : Players) {
        if (!player) continue;
        player->gameObject()->SetActive(false);
        if (static_cast<int>(player->currentGunType) == idWeapon) match = player;
    }
    // Without a match both handles become null and no model stays visible, unlike the battle pick,
    // which keeps the old one.
    nextPlayer = match;
    currentPlayer = match;
    if (match) match->gameObject()->SetActive(true);
}

}  // namespace lastwall
