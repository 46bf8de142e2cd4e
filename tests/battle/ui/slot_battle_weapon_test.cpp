// The older stand-alone weapon slot: it shows its weapon and marks itself chosen, but its own
// events have no listener, so the hero keeps its weapon and its clip.
#include <gtest/gtest.h>

#include "battle/hero/player_controller.h"
#include "battle/ui/hud_scene.h"
#include "battle/ui/slot_battle_weapon.h"
#include "content/ui/ui_builder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace lastwall;
using lastwall::testing::HudScene;

TEST(OlderWeaponSlot, ShowsItsWeaponButNeitherSwitchesNorReloads) {
    HudScene scene([] {
        HudScene::Equip(0, 0);
        HudScene::Equip(1, 2);
        // 15 bullets in clips of 10 are two clips begun, the second part-filled, hence the "<2"
        // expected below.
        HudScene::Saved(2).bulletsCount = 15;
    });
    engine::Transform* ui = scene.scene.menu().UI->transform();
    auto* slot = content::MakeRect(ui, "OldSlot", content::Place::Stretch())
                     ->gameObject()
                     ->AddComponent<SlotBattleWeapon>();
    // The slot is built by hand, so its index and text are assigned before the first step, after
    // which it must show record 1.
    slot->slotId = 1;
    slot->countAmmoTXT =
        content::MakeText(slot->transform(), "Count", "", 20, content::Place::Stretch());
    int selections = 0, reloads = 0;
    // Each listener adds 1 only when the arguments match weapon 2, and here slot 1 as well. Both
    // are registered under one owner so that they can be removed together.
    SlotBattleWeapon::OnSelectSlot.Add(
        [&](int item, int id) { selections += item == 2 && id == 1; }, &selections);
    SlotBattleWeapon::OnReloWeap.Add([&](int item) { reloads += item == 2; }, &selections);
    scene.scene.runtime().Step();
    EXPECT_EQ(slot->stateSlot, STATE_SLOT_BW::AVALABLE_WEAPON);
    EXPECT_EQ(slot->countAmmoTXT->text(), "<2");

    PlayerController* hero = scene.scene.battle().Player;
    hero->currentBulletInClip = 3;
    // The first call chooses the slot and the second, on a chosen slot, asks for a reload, so each
    // event is counted once.
    slot->ButSelectSlot();
    slot->ButSelectSlot();
    scene.scene.RunSeconds(0.2f);
    EXPECT_EQ(slot->stateSlot, STATE_SLOT_BW::SELECTED);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(scene.scene.battle().Player, hero) << "the pistol stays in hand";
    EXPECT_EQ(hero->currentBulletInClip, 3) << "and is not reloaded";
    // The events are static and outlive the test, while the listeners hold references to its local
    // counters. Left registered, they would write to dead variables on a later raise.
    SlotBattleWeapon::OnSelectSlot.RemoveOwner(&selections);
    SlotBattleWeapon::OnReloWeap.RemoveOwner(&selections);
}
