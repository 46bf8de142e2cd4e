// The battle's weapon slots in the real defence scene: what a slot shows for its record, taps
// that choose and reload the hero's weapon, the spent last clip and the pick-up after it.
#include <gtest/gtest.h>

#include "battle/hero/character_manager_by_slot.h"
#include "battle/hero/player_controller.h"
#include "battle/ui/hud_scene.h"
#include "battle/weapons/coin_item.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using namespace lastwall;
using lastwall::testing::HudScene;

namespace {
// A null object counts as not shown, so a slot whose part was never built reads as hidden and does
// not crash the test.
bool Shown(const engine::GameObject* object) {
    return object && object->activeSelf();
}
// Grey needs both the icon and the background on the grayscale material. The first check is for a
// null material: without it, a slot with no grayscale material set would compare null with null
// and pass as grey.
bool Grey(const SlotBattleGeneric& slot) {
    return slot.iconItem->material && slot.iconItem->material == slot.grayscaleMaterial &&
           slot.bgSlot->material == slot.grayscaleMaterial;
}
bool Red(const engine::Text& text) {
    return text.color.r == 1 && text.color.g == 0 && text.color.b == 0;
}
}  // namespace

TEST(WeaponSlot, AnEmptySlotIsGreyWithoutIconOrCountAndTakesNoTaps) {
    engine::InputTimeline taps;
    // Taps are queued by frame number before the scene exists, because the timeline is moved into
    // the scene's constructor. This one falls on frame 20, inside the half second run below.
    taps.TapObject(20, HudScene::SlotPath(1), "test");
    engine::LogCapture log;
    HudScene scene([] { HudScene::Equip(1, -100); }, std::move(taps));
    scene.scene.RunSeconds(0.5f);
    SlotBattleWeaponNew* slot = HudScene::Slot(1);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(Shown(slot->emptyInfo));
    EXPECT_FALSE(Shown(slot->itemInSlot));
    EXPECT_FALSE(Shown(slot->countAmmo));
    EXPECT_EQ(slot->StateSlot(), STATE_SLOT_BW::NO_WEAPON);
    EXPECT_TRUE(Grey(*slot));
    EXPECT_FALSE(slot->itemInSlotBut->interactable);
    // The handler logs this text when a tap reaches it, so its absence shows that the tap on frame
    // 20 was swallowed by the button that cannot be pressed.
    EXPECT_FALSE(log.Contains("ButSelectSlot:"));
}

TEST(WeaponSlot, TheCountShowsClipsUnlimitedOrAWarning) {
    struct Case {
        const char* name;
        int weapon, bullets;
        bool unlimited;
        const char* text;
        bool red;
    };
    // Weapon 2 has a clip of 10, and the count is the number of clips begun: 15 bullets round up
    // to 2, marked "<" because the second is not full, while 20 give a plain "2". In these cases
    // red goes with fewer than two full clips, so 11 and 15 warn and 20 does not.
    for (const Case& c : {Case{"the starting pistol", 0, -100, true, "*", false},
                          Case{"2 clips, one part-filled", 2, 15, false, "<2", true},
                          Case{"2 full clips", 2, 20, false, "2", false},
                          Case{"a clip and a bit", 2, 11, false, "<2", true},
                          Case{"3 clips", 2, 30, false, "3", false},
                          Case{"nothing left", 2, 0, false, "0", true}}) {
        SCOPED_TRACE(c.name);
        HudScene scene([&] {
            HudScene::Equip(1, c.weapon);
            HudScene::Saved(c.weapon).bulletsCount = c.bullets;
        });
        SlotBattleWeaponNew* slot = HudScene::Slot(1);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(Shown(slot->GoClipsUnlimit), c.unlimited);
        // The text and the unlimited sign exclude each other. The text object is still filled in
        // when hidden, which is why its "*" can be compared in the unlimited case too.
        EXPECT_EQ(Shown(slot->countAmmoTXT->gameObject()), !c.unlimited);
        EXPECT_EQ(slot->countAmmoTXT->text(), c.text);
        EXPECT_EQ(Red(*slot->countAmmoTXT), c.red);
    }
}

TEST(WeaponSlot, TheLastClipSpentGreysTheSlotAndAPickUpBringsItBack) {
    HudScene scene([] {
        HudScene::Equip(0, 0);
        HudScene::Equip(1, 3);
        // 7 bullets are less than one clip of weapon 3, so the slot starts at "<1" and a single
        // reload uses up the whole store.
        HudScene::Saved(3).bulletsCount = 7;
    });
    SlotBattleWeaponNew* slot = HudScene::Slot(1);
    ASSERT_EQ(slot->countAmmoTXT->text(), "<1");
    // The hero's reload of its last clip, then the weapon running dry.
    HudScene::Saved(3).bulletsCount = 0;
    // The events carry the weapon and no count, so the slot has to read the count from the saved
    // record. The record must therefore be zero before they are raised.
    PlayerController::OnSpendAmmo.Raise(3, TYPE_ITEM::WEAPON);
    PlayerController::OnEmptyAmmo.Raise(3);
    EXPECT_EQ(slot->countAmmoTXT->text(), "0");
    EXPECT_TRUE(Red(*slot->countAmmoTXT));
    EXPECT_TRUE(Grey(*slot));
    EXPECT_FALSE(slot->itemInSlotBut->interactable);
    EXPECT_FALSE(Grey(*HudScene::Slot(0))) << "only that weapon's slot";

    // The same order as above: the ammunition is stored first, then the pick-up is announced, or
    // the slot would refresh from the old zero.
    PlayerProfile::AddAmmoItem(3, TYPE_ITEM::WEAPON);
    CoinItem::OnGetBonusItem.Raise(3, TYPE_ITEM::WEAPON);
    EXPECT_EQ(slot->StateSlot(), STATE_SLOT_BW::AVALABLE_WEAPON);
    EXPECT_FALSE(Grey(*slot));
    // How much a pick-up adds is left open here: the text must only be present and differ from
    // "0".
    EXPECT_FALSE(slot->countAmmoTXT->text().empty());
    EXPECT_NE(slot->countAmmoTXT->text(), "0");
    EXPECT_TRUE(slot->itemInSlotBut->interactable) << "a refilled weapon can be chosen again";
}

TEST(WeaponSlot, ATapChoosesTheWeaponAndTheChosenSlotTappedAgainReloadsIt) {
    engine::InputTimeline taps;
    // The first tap chooses the second slot. The other lands on the same slot once it is chosen,
    // and that is what turns a tap into a reload.
    taps.TapObject(20, HudScene::SlotPath(1), "test");
    taps.TapObject(40, HudScene::SlotPath(1), "test");
    engine::LogCapture log;
    HudScene scene(
        [] {
            HudScene::Equip(0, 0);
            HudScene::Equip(1, 2);
        },
        std::move(taps));
    SlotBattleWeaponNew* first = HudScene::Slot(0);
    SlotBattleWeaponNew* second = HudScene::Slot(1);
    EXPECT_EQ(first->StateSlot(), STATE_SLOT_BW::SELECTED) << "the level-start choice";
    EXPECT_EQ(first->bgSlot->sprite, first->bgSlot_Selected);

    // Starting the scene has used 3 frames, so this stops on frame 25, 5 frames after the first
    // tap and well before the one on frame 40.
    scene.scene.runtime().RunFrames(25 - 3);
    PlayerController* hero = scene.scene.battle().Player;
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->currentGunType, static_cast<GunType>(2)) << "its hero model on the wall";
    EXPECT_TRUE(hero->gameObject()->activeInHierarchy());
    EXPECT_EQ(second->StateSlot(), STATE_SLOT_BW::SELECTED);
    EXPECT_EQ(second->bgSlot->sprite, second->bgSlot_Selected);
    // Only one slot may be marked: choosing the second has to return the first to the available
    // state and its plain background.
    EXPECT_EQ(first->StateSlot(), STATE_SLOT_BW::AVALABLE_WEAPON);
    EXPECT_EQ(first->bgSlot->sprite, first->bgSlot_NotSelected);
    EXPECT_EQ(log.Count("ButSelectSlot2: stateSlot="), 1);

    // The clip is made part-empty before the second tap, so that the 10 bullets checked at the end
    // can only come from the reload.
    hero->currentBulletInClip = 4;
    scene.scene.runtime().RunFrames(20);  // the second tap, 5 frames ago
    EXPECT_EQ(log.Count("ButSelectSlot3: stateSlot="), 1);
    EXPECT_EQ(hero->GunState, GunHandlerState::RELOADING);
    EXPECT_FLOAT_EQ(second->coolDown, 1) << "the weapon's reload time";
    // The fill runs from 1 down to 0 over the 1 s reload. At 60 frames a second, 5 frames are
    // 0.083 s, which leaves about 0.92. Another 0.42 s makes 0.50 s and leaves half, and 0.6 s
    // more passes the end, so the fill rests at 0 and the clip is full.
    EXPECT_GT(second->imageProgress->fillAmount, 0.85f);
    scene.scene.RunSeconds(0.42f);
    EXPECT_NEAR(second->imageProgress->fillAmount, 0.5f, 0.05f);
    scene.scene.RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(second->imageProgress->fillAmount, 0);
    EXPECT_EQ(hero->currentBulletInClip, 10);
}

TEST(WeaponSlot, LockedMissingAndUnknownRecordsAreNotShownAsWeapons) {
    engine::LogCapture log;
    HudScene scene([] {
        HudScene::Equip(0, 0);
        HudScene::Equip(1, 50);
        // Keeping 3 records leaves indexes 0 to 2, so slot 3 has nothing to read. Slot 1 holds
        // weapon 50, which the catalogue lacks.
        PlayerProfile::gameData->weaponSlots.resize(3);  // slot 2 stays locked, slot 3 is gone
    });
    scene.scene.runtime().Step();
    EXPECT_EQ(HudScene::Slot(2), nullptr) << "locked";
    // A locked slot and one without a record both give null here; the error logged for slot 3
    // tells the two apart.
    EXPECT_EQ(HudScene::Slot(3), nullptr) << "no saved record";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no saved WEAPON slot 3"));
    // An unknown weapon does not remove its slot: it stays in place and shows itself as empty,
    // with an error in the log.
    SlotBattleWeaponNew* unknown = HudScene::Slot(1);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->StateSlot(), STATE_SLOT_BW::NO_WEAPON);
    EXPECT_TRUE(Shown(unknown->emptyInfo));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "which the catalogue does not have"));
}

TEST(WeaponSlot, ASlotEnabledAfterTheLevelStartChoiceMarksIt) {
    HudScene scene([] {
        HudScene::Equip(0, 0);
        HudScene::Equip(1, 2);
    });
    engine::GameObject* ui = scene.scene.menu().UI;
    ui->SetActive(false);
    // The choice made while the slots were not listening: the second weapon in hand.
    CharacterManagerBySlot::Instance->PickPlayer(2, false);
    // This is the slot's index, not the weapon's id, which is 2. Both statics must be set before
    // the interface is enabled again, because the slots take up the missed choice at that moment.
    CharacterManagerBySlot::OnSelectSlotDisable_firstSlotWithWeapon = 1;
    CharacterManagerBySlot::OnSelectSlotDisable_TYPE_ITEM = TYPE_ITEM::WEAPON;
    ui->SetActive(true);
    EXPECT_EQ(HudScene::Slot(1)->StateSlot(), STATE_SLOT_BW::SELECTED);
    EXPECT_EQ(HudScene::Slot(0)->StateSlot(), STATE_SLOT_BW::AVALABLE_WEAPON);
}

TEST(WeaponSlot, APauseKeepsThePlayersOwnChoiceMarked) {
    engine::InputTimeline taps;
    taps.TapObject(20, HudScene::SlotPath(1), "test");
    HudScene scene(
        [] {
            HudScene::Equip(0, 0);
            HudScene::Equip(1, 2);
        },
        std::move(taps));
    scene.scene.runtime().RunFrames(25 - 3);
    // Slot 1 differs from the level-start choice, slot 0. If enabling the slots again applied that
    // first choice once more, the checks after the pause would find the wrong slot marked.
    ASSERT_EQ(HudScene::Slot(1)->StateSlot(), STATE_SLOT_BW::SELECTED);
    MenuManager& menu = scene.scene.menu();
    menu.Pause();  // hides the play interface with its slots
    menu.Pause();  // and shows them again
    EXPECT_EQ(HudScene::Slot(1)->StateSlot(), STATE_SLOT_BW::SELECTED);
    EXPECT_EQ(HudScene::Slot(0)->StateSlot(), STATE_SLOT_BW::AVALABLE_WEAPON);
    // The mark and the weapon in hand must still agree after the pause.
    EXPECT_EQ(scene.scene.battle().Player->currentGunType, static_cast<GunType>(2));
}
