// The hero's ammunition in the real defence scene, played by a finger: a weapon that runs dry
// hands over to the next one while the finger stays down, picked-up ammunition fires, and the HUD
// counts what the hero holds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/hero/hero_scene.h"
#include "battle/hero/player_controller.h"
#include "battle/ui/slot_battle_generic.h"
#include "battle/ui/ui_ui.h"
#include "battle/weapons/coin_item.h"
#include "content/templates/boosters.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "support/battle_scene.h"
#include "support/build_paths.h"
#include "support/game_run.h"
#include "support/saved_game.h"

using namespace lastwall;
using lastwall::testing::BattleScene;
using lastwall::testing::BattleScreenPoint;

namespace {
constexpr int kPistol = 0, kUzi = 1, kShotgun = 2;
// A point of the open field, clear of every control.
const engine::Vec2 kField = BattleScreenPoint({1, 0});
const std::string kSlots = "/CanvasMenuManager$$/SafeArea/UI/WeaponSlots/WeaponSlot";

PlayerWeapon& Saved(int weapon) {
    return PlayerProfile::gameData->playerWeapons[static_cast<size_t>(weapon)];
}

PlayerController* InHand(BattleScene& scene) {
    return scene.battle().Player;
}

const UI_UI& Hud() {
    const UI_UI* hud = engine::FindObjectOfType<UI_UI>();
    EXPECT_NE(hud, nullptr);
    return *hud;
}

// The clip icons the HUD shows.
int ClipIconsShown() {
    int shown = 0;
    for (engine::GameObject* icon : Hud().upgradeBulletsGO) shown += icon->activeSelf();
    return shown;
}

// What the HUD reads for the hero in hand: its clip icons, its "x" count and its bullet text.
void ExpectHudCounts(BattleScene& scene) {
    PlayerController* hero = InHand(scene);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(ClipIconsShown(), hero->maxBulletClip);
    const int clips = static_cast<int>(std::ceil(static_cast<float>(hero->PP_BulletsCount()) /
                                                 static_cast<float>(hero->maxBulletClip)));
    EXPECT_EQ(Hud().textClipCount->text(), "x" + std::to_string(clips));
    EXPECT_EQ(Hud().bulletTxt->text(), std::to_string(hero->BulletsInClipShown()) + "/" +
                                           std::to_string(hero->currentBulletRemain));
}

void RunToFrame(BattleScene& scene, int frame) {
    scene.runtime().RunFrames(frame - engine::Time::frameCount());
}

SlotBattleWeaponNew* WeaponSlot(int slotId) {
    for (SlotBattleWeaponNew* slot : engine::FindObjectsOfType<SlotBattleWeaponNew>())
        if (slot->slotId == slotId) return slot;
    ADD_FAILURE() << "no weapon slot " << slotId;
    return nullptr;
}

// A weapon drop of `weapon` on the field at `world`, as a kill leaves it.
void DropAmmunition(int weapon, engine::Vec2 world) {
    engine::GameObject* drop = SpawnSystemHelper::GetNextObject(&content::DropTemplate(), true);
    ASSERT_NE(drop, nullptr);
    drop->GetComponent<CoinItem>()->Init(weapon, BONUS_TYPE::weaponType);
    drop->transform()->SetPosition({world.x, world.y, 0});
}
}  // namespace

// One finger on the field for the whole run: the Uzi's 30 bullets, then 0.5 s after it ran dry
// the shotgun, whose shots spend its own bullets; the HUD counts the shotgun's from the switch on.
TEST(BattleAmmunition, AHeldFingerSwitchesFromTheDryWeaponAndFiresTheNext) {
    engine::InputTimeline input;
    input.Hold(300, kField, 1200);
    BattleScene scene([] { lastwall::testing::UziShotgunPistol(30, 30); }, 1, std::move(input));
    ASSERT_EQ(InHand(scene)->itemId, kUzi);
    int dryAt = -1, switchAt = -1;
    PlayerController::OnEmptyAmmo.Add(
        [&](int id) {
            if (id == kUzi) dryAt = engine::Time::frameCount();
        },
        &dryAt);
    CharacterManagerBySlot::OnSelectSlotDisable.Add(
        [&](int slot, TYPE_ITEM) {
            if (slot == 1 && switchAt < 0) switchAt = engine::Time::frameCount();
        },
        &switchAt);
    while (switchAt < 0 && engine::Time::frameCount() < 1400) scene.runtime().RunFrames(1);
    PlayerController::OnEmptyAmmo.RemoveOwner(&dryAt);
    CharacterManagerBySlot::OnSelectSlotDisable.RemoveOwner(&switchAt);
    ASSERT_GT(dryAt, 0) << "the Uzi ran dry";
    ASSERT_GT(switchAt, 0) << "the shotgun came";
    EXPECT_EQ(Saved(kUzi).bulletsCount, 0);
    EXPECT_EQ(switchAt - dryAt, 30) << "0.5 s after the Uzi ran dry";
    scene.RunSeconds(0.2f);
    EXPECT_EQ(InHand(scene)->itemId, kShotgun);
    ExpectHudCounts(scene);
    scene.RunSeconds(2);
    EXPECT_LT(Saved(kShotgun).bulletsCount, 30) << "the finger still down fires the shotgun";
}

// A drop for the weapon that ran dry, picked up by a tap: the hero, the slot and the HUD hold
// the same counts, and the weapon fires its new bullets, whether it stayed in hand (nothing else
// had bullets) or was put away and is chosen again on its slot.
TEST(BattleAmmunition, PickedUpAmmunitionForTheDryWeaponFires) {
    for (const bool putAway : {false, true}) {
        SCOPED_TRACE(putAway ? "the dry weapon put away" : "the dry weapon in hand");
        const engine::Vec2 dropAt{-1, 1};
        engine::InputTimeline input;
        input.Hold(300, kField, 180);  // the Uzi's 10 bullets
        input.Tap(600, BattleScreenPoint(dropAt));
        if (putAway) input.TapObject(640, kSlots + "0/Item", "test");
        input.Hold(760, kField, 60);
        input.TapObject(840, kSlots + "0/Item", "test");
        BattleScene scene(
            [&] {
                lastwall::testing::UziShotgunPistol(10, putAway ? 30 : 0);
                // Without the pistol, a dry Uzi beside a dry shotgun stays in hand.
                if (!putAway) PlayerProfile::gameData->weaponSlots[2].itemIdSlot = -100;
            },
            1, std::move(input));
        RunToFrame(scene, 560);
        ASSERT_EQ(Saved(kUzi).bulletsCount, 0);
        EXPECT_EQ(InHand(scene)->itemId, putAway ? kShotgun : kUzi);
        DropAmmunition(kUzi, dropAt);
        RunToFrame(scene, 720);
        EXPECT_EQ(Saved(kUzi).bulletsCount, 20) << "two clips picked up";
        PlayerController* uzi = InHand(scene);
        ASSERT_EQ(uzi->itemId, kUzi) << "the Uzi is in hand";
        EXPECT_EQ(uzi->GunState, GunHandlerState::AVAILABLE);
        EXPECT_EQ(uzi->BulletsInClipShown(), 10);
        EXPECT_EQ(uzi->currentBulletRemain, 10);
        EXPECT_EQ(WeaponSlot(0)->countAmmoTXT->text(), "2");
        ExpectHudCounts(scene);
        RunToFrame(scene, 840);
        EXPECT_EQ(Saved(kUzi).bulletsCount, 20 - uzi->maxBulletClip + uzi->BulletsInClipShown())
            << "the picked-up bullets fire";
        EXPECT_LT(uzi->BulletsInClipShown(), 10);
        // The chosen slot tapped again reloads the part-spent clip from the picked-up bullets.
        RunToFrame(scene, 920);
        EXPECT_EQ(uzi->BulletsInClipShown(), 10);
        EXPECT_EQ(uzi->currentBulletRemain, Saved(kUzi).bulletsCount - 10);
        EXPECT_LT(Saved(kUzi).bulletsCount, 15);
        ExpectHudCounts(scene);
    }
}

// The hold script of level 3 in the game program, for a player with an Uzi of 30 bullets and a
// shotgun: the log shows the Uzi running dry, the shotgun taken up within 30 frames, and the
// shotgun's shots after it, the finger never lifted.
TEST(BattleAmmunition, TheLevelThreeHoldScriptHandsTheFingerFromTheUziToTheShotgun) {
    lastwall::testing::GameRun run;
    PlrProfData record = lastwall::testing::ReturningPlayer(2);
    record.ResetWeapons();
    record.ResetWeaponsSlots();
    record.playerWeapons[0].slotId = -100;
    const int stored[] = {30, 24};
    for (int id : {kUzi, kShotgun}) {
        PlayerWeapon& weapon = record.playerWeapons[static_cast<size_t>(id)];
        weapon.itemId = id;
        weapon.bulletsCount = stored[id - kUzi];
        weapon.slotId = id - kUzi;
        record.weaponSlots[static_cast<size_t>(id - kUzi)].itemIdSlot = id;
    }
    lastwall::testing::WriteSavedGame(run.folder / "data", record);
    const int status = run.Start("",
                                 "--headless --level 3 --input " + lastwall::testing::SourceDir() +
                                     "/tests/data/hero_hold_level3_uzi.txt",
                                 2400);
    ASSERT_EQ(status, 0) << run.Output();
    const std::string log = run.LogFile();
    const auto frameAfter = [&](const std::string& line) {
        const size_t at = log.find(line);
        return at == std::string::npos ? -1 : std::stoi(log.substr(at + line.size()));
    };
    const int dry = frameAfter("PlayerController(Usi):: ran dry at frame ");
    const int shotgun = frameAfter("CharacterManagerBySlot:: PickPlayer Shotgun at frame ");
    ASSERT_GT(dry, 0) << "the Uzi ran dry";
    ASSERT_GT(shotgun, 0) << "the shotgun came";
    EXPECT_LE(shotgun - dry, 30);
    EXPECT_NE(log.find("PlaySound clip=weapon2_shoot", log.find("PickPlayer Shotgun")),
              std::string::npos)
        << "the shotgun fires after it";
    EXPECT_EQ(log.find("PickPlayer Pistol"), std::string::npos);
}
