// The hero switch over the battle's weapon slots: the level-start choice, the switch after a
// weapon runs dry, the slots' own choice and the room's pick by gun type.
#include <gtest/gtest.h>

#include "battle/hero/hero_scene.h"
#include "battle/ui/slot_battle_generic.h"
#include "content/templates/sound_manager.h"
#include "engine/audio/mixer.h"
#include "support/log_capture.h"

using namespace lastwall;
using lastwall::testing::HeroScene;

namespace {
// Returns the active model, or null when none is shown, and reports a failure if more than one is
// active. Tests that go on to use the result check for null first where no model may be showing.
PlayerController* Shown(CharacterManagerBySlot* switcher) {
    PlayerController* shown = nullptr;
    for (PlayerController* player : switcher->Players)
        if (player->gameObject()->activeSelf()) {
            EXPECT_EQ(shown, nullptr) << "one model at a time";
            shown = player;
        }
    return shown;
}

// Records the last slot announced by the switcher. It has to be created before the switch it
// should hear.
struct SelectedSlot {
    SelectedSlot() {
        CharacterManagerBySlot::OnSelectSlotDisable.Add([this](int s, TYPE_ITEM) { slot = s; },
                                                        this);
    }
    // The handler holds a pointer to this object, so it must be removed before the object goes;
    // the event is static and lasts beyond the test.
    ~SelectedSlot() { CharacterManagerBySlot::OnSelectSlotDisable.RemoveOwner(this); }
    // A number no slot has, so a test can tell that nothing was announced.
    int slot = -1000;
};
}  // namespace

// Slot 0 holds the pistol and slot 1 the rifle with no bullets. The choice shows up in four places
// that must agree: the shown model, the event, the static copies of the event's values and the
// manager's player.
TEST(HeroSwitch, TheLevelStartsWithTheFirstSlotThatHasBullets) {
    HeroScene scene({0, 3});
    HeroScene::Saved(3).bulletsCount = 0;
    // Listens before the switcher is created, because the choice is announced while the level
    // starts.
    SelectedSlot selected;
    CharacterManagerBySlot* switcher = scene.Switch();
    ASSERT_NE(Shown(switcher), nullptr);
    EXPECT_EQ(Shown(switcher)->currentGunType, GunType::Pistol);
    EXPECT_EQ(selected.slot, 0);
    EXPECT_EQ(CharacterManagerBySlot::OnSelectSlotDisable_firstSlotWithWeapon, 0);
    EXPECT_EQ(CharacterManagerBySlot::OnSelectSlotDisable_TYPE_ITEM, TYPE_ITEM::WEAPON);
    EXPECT_EQ(scene.manager->Player, Shown(switcher)) << "the shown model is the battle's player";
}

// The slots hold pistol, rifle and shotgun in this order. The rifle in slot 1 fires its single
// bullet, and after a wait the shotgun in slot 2 takes over, not the pistol in slot 0, so the
// search goes on from the slot that ran dry.
TEST(HeroSwitch, AWeaponRunDryHandsOverToTheNextSlotWithBullets) {
    HeroScene scene({0, 3, 2});
    HeroScene::Saved(3).bulletsCount = 1;
    SelectedSlot selected;
    CharacterManagerBySlot* switcher = scene.Switch();
    // The weapon comes first and the slot second: weapon 3 is the rifle, in slot 1.
    SlotBattleGeneric::OnSelectSlot.Raise(3, 1);
    scene.runtime.RunFrames(2);
    PlayerController* rifle = Shown(switcher);
    ASSERT_EQ(rifle->currentGunType, GunType::M16);
    // Current and target place are set alike so the hero does not walk, and 0.4 is away from the
    // default so that taking over the place can be seen.
    rifle->movePercent = rifle->targetPercent = 0.4f;
    rifle->Shoot(5, 1);
    scene.RunSeconds(0.25f);
    ASSERT_EQ(rifle->GunState, GunHandlerState::EMPTY) << "dry shotPause after the shot";
    // A finger held on the field pulls the trigger every frame: its clicks on the empty weapon
    // put the switch off no further.
    const auto holdFor = [&](float seconds) {
        // Seconds become frames at 60 a second; adding 0.5 rounds, so a product just under a whole
        // number does not lose a frame.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) {
            // Stops pulling the trigger once the rifle is gone, so the new weapon is not fired.
            if (Shown(switcher) == rifle) rifle->Shoot(5, 1);
            scene.runtime.RunFrames(1);
        }
    };
    // 0.65 s after the shot the rifle is still shown, and 0.1 s later the shotgun is. The 0.5 s
    // count from the moment the weapon ran dry, which lies between the shot and the check at 0.25
    // s.
    holdFor(0.4f);
    EXPECT_EQ(Shown(switcher), rifle) << "the switch waits 0.5 s after the weapon ran dry";
    holdFor(0.1f);
    PlayerController* shotgun = Shown(switcher);
    ASSERT_NE(shotgun, nullptr);
    EXPECT_EQ(shotgun->currentGunType, GunType::Shotgun);
    EXPECT_EQ(selected.slot, 2);
    EXPECT_FLOAT_EQ(shotgun->movePercent, 0.4f) << "at the rifle's place on the line";
    EXPECT_EQ(scene.manager->Player, shotgun);
}

// One shot leaves 9 in the clip. Going to the pistol and back must show the same model with the
// same 9, so a switch neither refills the clip nor replaces the model.
TEST(HeroSwitch, AModelKeepsItsClipBetweenSwitches) {
    HeroScene scene({0, 1});
    CharacterManagerBySlot* switcher = scene.Switch();
    SlotBattleGeneric::OnSelectSlot.Raise(1, 1);
    scene.runtime.RunFrames(2);
    PlayerController* usi = Shown(switcher);
    usi->Shoot(5, 1);
    // Lets the shot finish before the switch takes the model away.
    scene.RunSeconds(0.1f);
    SlotBattleGeneric::OnSelectSlot.Raise(0, 0);
    scene.runtime.RunFrames(2);
    SlotBattleGeneric::OnSelectSlot.Raise(1, 1);
    scene.runtime.RunFrames(2);
    EXPECT_EQ(Shown(switcher), usi);
    EXPECT_EQ(usi->currentBulletInClip, 9);
}

// A pick that leads to no model must not leave the hero invisible: the shown one stays and one
// line is logged.
TEST(HeroSwitch, APickWithoutACatalogueEntryOrModelKeepsTheShownModel) {
    HeroScene scene({0});
    CharacterManagerBySlot* switcher = scene.Switch();
    PlayerController* pistol = Shown(switcher);
    // The new entry copies the first weapon and changes its gun type, which gives a weapon that is
    // listed but has no hero model.
    PlayerProfile::weaponsList.push_back(PlayerProfile::weaponsList[0]);
    PlayerProfile::weaponsList.back().gunType = GunType::FlameThrower;
    for (int weapon : {-1, 42, 6}) {
        // A new capture for each pick, so the count of 1 holds for that pick alone.
        lastwall::testing::LogCapture log;
        switcher->PickPlayer(weapon, true);
        EXPECT_EQ(Shown(switcher), pistol) << weapon;
        EXPECT_EQ(log.Count("the shown model stays"), 1) << weapon;
    }
}

// The room picks by gun type and not by slot or weapon index. Brass knuckles have no model of
// their own and share the one for None, while the katana shows its own.
TEST(HeroSwitch, TheRoomShowsBrassKnucklesWithTheBareHandsModel) {
    HeroScene scene({0});
    CharacterManagerBySlot* switcher = scene.Switch();
    CharacterManagerBySlot::SetCurrentWeaponRoom(static_cast<int>(GunType::BrassKnuckles), false);
    ASSERT_NE(Shown(switcher), nullptr);
    EXPECT_EQ(Shown(switcher)->currentGunType, GunType::None);
    CharacterManagerBySlot::SetCurrentWeaponRoom(static_cast<int>(GunType::Katana), false);
    EXPECT_EQ(Shown(switcher)->currentGunType, GunType::Katana);
}

// A choice made through the slots sounds, an automatic one does not, though both change the model.
TEST(HeroSwitch, ChoosingASlotPlaysTheSwapSoundAndTheDryRunSwitchDoesNot) {
    HeroScene scene({0, 1});
    engine::Instantiate(content::SoundManagerTemplate());
    CharacterManagerBySlot* switcher = scene.Switch();
    // Counts swap sounds in the mixer's history so far, so the second check expects the same total
    // of 1 and not 0.
    auto swaps = [] {
        int count = 0;
        for (const engine::AudioPlay& play : engine::Mixer::history())
            if (play.clip.find("swap_gun") != std::string::npos) ++count;
        return count;
    };
    // Drops whatever played while the level started, so that the count begins with the slot
    // choice.
    engine::Mixer::ClearHistory();
    SlotBattleGeneric::OnSelectSlot.Raise(1, 1);
    EXPECT_EQ(swaps(), 1);
    EXPECT_EQ(Shown(switcher)->currentGunType, GunType::Usi);
    // From slot 1 the search comes round to slot 0, the other one with bullets.
    CharacterManagerBySlot::ChoiceNotEmptySlotWithBullet(1, false);
    EXPECT_EQ(Shown(switcher)->currentGunType, GunType::Pistol);
    EXPECT_EQ(swaps(), 1) << "the switch to the next slot with bullets is silent";
}
