/*
 * Runs a booster slot from two timers and the saved charge count. FixedUpdate copies the effect
 * and cooldown of the slotted booster from the catalogue, while Update counts the wait down and
 * decides whether the button takes taps. ButSelectSlot checks state and charges, starts the
 * cooldown and picks a throw or strike by effect. Each of those goes through Fire, which takes one
 * charge, launches the effect and redraws the slot from the saved record.
 */
#include "battle/ui/slot_battle_booster.h"

#include "battle/hero/player_controller.h"
#include "battle/state/game_manager.h"
#include "battle/ui/affect_zone_manager.h"
#include "battle/weapons/rocket_manager.h"
#include "core/audio/sound_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "platform/json/enum_names.h"

namespace lastwall {

namespace {
constexpr int kEmpty = -100;

PlayerController* Hero() {
    GameManager* battle = GameManager::Instance.get();
    return battle ? battle->Player : nullptr;
}

// With no manager in the scene this is false, so a missing manager leaves the slot usable instead
// of locking it.
bool PlacingZone() {
    AffectZoneManager* zones = AffectZoneManager::Instance.get();
    return zones && zones->isChecking;
}
}  // namespace

void SlotBattleBooster::Awake() {
    SlotBattleGeneric::Awake();
    if (!AffectZoneManager::Instance)
        engine::Log::Warning("SlotBattleBooster:: no AffectZoneManager in the scene; slot ", slotId,
                             " takes it for no zone being placed");
    const int id = currentSlotInfo.itemIdSlot;
    if (id >= 0 && id < static_cast<int>(PlayerProfile::boostersList.size()) &&
        PlayerProfile::boostersList[static_cast<size_t>(id)].coolDown < 0)
        engine::Log::Warning("SlotBattleBooster:: booster ", id,
                             " has a negative cooldown; it reads 0");
}

// Exactly one timer runs per frame: holdCounter once the slot is ready, the cooldown while it is
// not. With both flags off, as after OnBtnClick_AffectZoneType, neither moves.
void SlotBattleBooster::Update() {
    if (allowWork)
        holdCounter -= engine::Time::deltaTime();
    else if (allowCounting)
        CheckCoolDownCounter();
    // The button is rewritten each frame from the cooldown and zone placing alone, without regard
    // to charges, so ButSelectSlot has to check state and charges itself.
    canUse = coolDownCounter <= 0 && !PlacingZone();
    if (itemInSlotBut) itemInSlotBut->interactable = canUse;
}

void SlotBattleBooster::FixedUpdate() {
    GetUpgradeInfoItem();
}

void SlotBattleBooster::GetUpgradeInfoItem() {
    const int id = currentSlotInfo.itemIdSlot;
    // An id outside the catalogue leaves the last effect and cooldown in place.
    if (id == kEmpty || id < 0 || id >= static_cast<int>(PlayerProfile::boostersList.size()))
        return;
    const BoosterData& booster = PlayerProfile::boostersList[static_cast<size_t>(id)];
    currentEffectType = booster._effectType;
    coolDownItem = booster.coolDown < 0 ? 0.0f : static_cast<float>(booster.coolDown);
}

// Reads the saved record instead of the displayed ammoCountItem, so a tap is judged by the count
// that Fire will reduce. No profile or an id outside the list gives 0.
int SlotBattleBooster::ChargesLeft() const {
    const int id = currentSlotInfo.itemIdSlot;
    if (!PlayerProfile::gameData || id < 0 ||
        id >= static_cast<int>(PlayerProfile::gameData->playerBoosters.size()))
        return 0;
    const int count = PlayerProfile::gameData->playerBoosters[static_cast<size_t>(id)].ammoCount;
    return count < 0 ? 0 : count;
}

void SlotBattleBooster::ButSelectSlot() {
    engine::Log::Debug("ButSelectSlot: stateSlot=", platform::EnumName(StateSlot()));
    if (StateSlot() != STATE_SLOT_BW::AVALABLE_WEAPON) return;
    engine::Log::Debug("ButSelectSlot2: stateSlot=", platform::EnumName(StateSlot()));
    if (ChargesLeft() <= 0) return;
    // Both values are set together: coolDown is the full length the overlay divides by,
    // coolDownCounter the time left. A booster with cooldown 8 starts at 8 of 8, a full overlay.
    coolDown = coolDownCounter = coolDownItem;
    // The cooldown runs also when nothing fires (no hero, no strike manager, an effect of no
    // firing action): the slot comes back after it with its charge kept.
    allowWork = false;
    allowCounting = true;
    switch (currentEffectType) {
        case EffectType::EXPLODE:
            ThrowGrenade();
            break;
        case EffectType::FLASH:
            ThrowFlash();
            break;
        case EffectType::BURNING:
            ThrowMolotov();
            break;
        case EffectType::FREEZE:
            ThrowFreeze();
            break;
        case EffectType::AIR_ATTACK:
            FireRockets();
            break;
        case EffectType::AIR_BOMB:
            FireBomb();
            break;
        default:
            break;
    }
}

// Asks for the object the effect will call, so Fire can stop before a charge is taken for nothing.
bool SlotBattleBooster::CanFire(bool strike) const {
    if (strike ? RocketManager::Instance.get() != nullptr : Hero() != nullptr) return true;
    engine::Log::Warning(
        "SlotBattleBooster:: slot ", slotId, " cannot fire ", platform::EnumName(currentEffectType),
        strike ? ": no RocketManager in the scene" : ": no active hero", "; the charge is kept");
    return false;
}

void SlotBattleBooster::Fire(bool strike, void (*effect)()) {
    if (!CanFire(strike)) return;
    allowWork = false;
    allowCounting = true;
    // Repeats the restart made by ButSelectSlot, so a throw or strike called directly also begins
    // a cooldown, with the length last stored in coolDown.
    coolDownCounter = coolDown;
    PlayerProfile::gameData->playerBoosters[static_cast<size_t>(currentSlotInfo.itemIdSlot)]
        .ammoCount -= 1;
    effect();
    // Must follow the decrement: UpdateSlot reads the saved count again, and going from 1 to 0
    // greys the slot.
    UpdateSlot();
}

void SlotBattleBooster::ThrowGrenade() {
    // The lambda captures nothing, as Fire takes a plain function pointer. It looks the hero up
    // again, which CanFire has just found present.
    Fire(false, [] { Hero()->ThrowGrenade(); });
}

void SlotBattleBooster::ThrowFlash() {
    Fire(false, [] { Hero()->ThrowFlash(); });
}

void SlotBattleBooster::ThrowMolotov() {
    Fire(false, [] { Hero()->ThrowMolotov(); });
}

void SlotBattleBooster::ThrowFreeze() {
    Fire(false, [] { Hero()->ThrowFreeze(); });
}

void SlotBattleBooster::FireRockets() {
    Fire(true, [] { RocketManager::Instance->FireSixRocket(); });
}

void SlotBattleBooster::FireBomb() {
    Fire(true, [] { RocketManager::Instance->FireBomb(); });
}

void SlotBattleBooster::OnBtnClick_AffectZoneType() {
    if (!canUse || !allowWork) return;
    SoundManager::Click();
    // Stops both timers. The cooldown has already run out here, since canUse requires it, and
    // counting resumes when allowCounting is set again, for example by StartCountingDown.
    allowWork = allowCounting = false;
}

}  // namespace lastwall
