// The hero's ammunition through the engine: reloads, the empty weapon, unlimited ammunition, the
// pump action and the weapon values read from the tables.
#include <gtest/gtest.h>

#include "battle/hero/hero_scene.h"
#include "battle/ui/slot_battle_generic.h"
#include "support/log_capture.h"

using namespace lastwall;
using lastwall::testing::HeroScene;

namespace {
// Counts the hero's static events. They outlive this object and the lambdas capture this, so the
// destructor must remove them by owner, or a later test would call into a dead object. The tests
// create it after the hero's first frame, which leaves events of the start out of the counts.
struct Events {
    Events() {
        PlayerController::OnReloadStart.Add([this](int) { ++starts; }, this);
        PlayerController::OnReloadComplite.Add([this] { ++completes; }, this);
        PlayerController::OnEmptyAmmo.Add([this](int) { ++empties; }, this);
        PlayerController::OnSpendAmmo.Add([this](int, TYPE_ITEM) { ++spends; }, this);
    }
    ~Events() {
        PlayerController::OnReloadStart.RemoveOwner(this);
        PlayerController::OnReloadComplite.RemoveOwner(this);
        PlayerController::OnEmptyAmmo.RemoveOwner(this);
        PlayerController::OnSpendAmmo.RemoveOwner(this);
    }
    int starts = 0, completes = 0, empties = 0, spends = 0;
};

// The machine pistol with the last bullet in its clip and 10 stored outside it.
PlayerController* LastBulletOfEleven(HeroScene& scene) {
    // Set before Hero(), whose first frame reads the stored count. The two clip fields are
    // overwritten afterwards and must still add up to it: 1 + 10 = 11.
    HeroScene::Saved(1).bulletsCount = 11;
    PlayerController* hero = scene.Hero(GunType::Usi);
    hero->currentBulletInClip = 1;
    hero->currentBulletRemain = 10;
    return hero;
}
}  // namespace

TEST(HeroAmmunition, AReloadDiscardsThePartialClipAndRefillsAfterTheReloadTime) {
    HeroScene scene;
    HeroScene::Saved(1).bulletsCount = 27;
    PlayerController* hero = scene.Hero(GunType::Usi);
    hero->currentBulletInClip = 7;
    hero->currentBulletRemain = 20;
    Events events;
    // The 7 bullets in the clip are lost: 27 - 7 leaves 20 stored, and clipsCount drops by one
    // from the scene's 3. Both change at once, while the clip is filled when the reload ends.
    hero->ReloadGunFunc();
    EXPECT_EQ(HeroScene::Saved(1).bulletsCount, 20);
    EXPECT_EQ(HeroScene::Saved(1).clipsCount, 2);
    EXPECT_EQ(hero->GunState, GunHandlerState::RELOADING);
    EXPECT_EQ(events.starts, 1);
    scene.RunSeconds(1.05f);
    EXPECT_EQ(hero->currentBulletInClip, 10);
    EXPECT_EQ(hero->currentBulletRemain, 10);
    EXPECT_EQ(hero->GunState, GunHandlerState::AVAILABLE);
    EXPECT_EQ(events.completes, 1);
}

TEST(HeroAmmunition, AReloadRequestWithAFullClipOrDuringAReloadChangesNothing) {
    HeroScene scene;
    PlayerController* hero = scene.Hero(GunType::Usi);
    Events events;
    hero->ReloadGunFunc();
    EXPECT_EQ(events.starts, 0) << "a full clip";
    hero->currentBulletInClip = 4;
    hero->ReloadGunFunc();
    EXPECT_EQ(HeroScene::Saved(1).bulletsCount, 26);
    scene.RunSeconds(0.5f);
    hero->ReloadGunFunc();
    EXPECT_EQ(events.starts, 1) << "a second request while the reload runs";
    EXPECT_EQ(HeroScene::Saved(1).bulletsCount, 26);
    EXPECT_EQ(HeroScene::Saved(1).clipsCount, 2);
    // Now 1.1 s after the first request. Had the second one restarted the 1 s reload, the clip
    // would not be full before 1.5 s.
    scene.RunSeconds(0.6f);
    EXPECT_EQ(hero->currentBulletInClip, 10);
    EXPECT_EQ(hero->currentBulletRemain, 16);
}

TEST(HeroAmmunition, TheLastBulletStartsAReloadWhileBulletsRemain) {
    HeroScene scene;
    PlayerController* hero = LastBulletOfEleven(scene);
    Events events;
    hero->Shoot(5, 1);
    // 13 frames, just past the 0.2 s pause. The state changes before OnReloadStart is raised, so
    // the whole cycle from shot to full clip takes 0.2 + 0.1 + 1 = 1.3 s.
    scene.RunSeconds(0.22f);
    EXPECT_EQ(hero->GunState, GunHandlerState::RELOADING) << "shotPause after the shot";
    EXPECT_EQ(events.starts, 0);
    scene.RunSeconds(0.1f);
    EXPECT_EQ(events.starts, 1) << "0.1 s later the reload starts";
    scene.RunSeconds(1.0f);
    EXPECT_EQ(hero->currentBulletInClip, 10);
    EXPECT_EQ(events.completes, 1);
}

TEST(HeroAmmunition, TheLastBulletWithNothingLeftEmptiesTheWeapon) {
    HeroScene scene;
    // One stored bullet puts 1 in the clip and leaves none outside it, so the shot ends in EMPTY
    // instead of a reload.
    HeroScene::Saved(1).bulletsCount = 1;
    PlayerController* hero = scene.Hero(GunType::Usi);
    Events events;
    hero->Shoot(5, 1);
    scene.RunSeconds(0.25f);
    EXPECT_EQ(hero->GunState, GunHandlerState::EMPTY);
    EXPECT_EQ(events.spends, 1);
    EXPECT_EQ(events.empties, 1);
    EXPECT_EQ(HeroScene::Saved(1).clipsCount, 2);
    hero->Shoot(5, 1);
    EXPECT_EQ(hero->GunState, GunHandlerState::EMP_CLICK);
    scene.RunSeconds(0.42f);
    EXPECT_EQ(hero->GunState, GunHandlerState::EMPTY) << "the click lasts 0.4 s";
}

TEST(HeroAmmunition, TheUnlimitedPistolRefillsAndKeepsItsStoredCount) {
    HeroScene scene;
    PlayerController* hero = scene.Hero(GunType::Pistol);
    EXPECT_TRUE(hero->nolimitedBullet);
    // Ten pulls use up the clip of 10, and 0.22 s between them clears the 0.2 s pause, so none is
    // refused. The wait after the loop covers the 0.1 s delay and the 1 s reload.
    for (int shot = 0; shot < 10; ++shot) {
        hero->Shoot(5, 1);
        scene.RunSeconds(0.22f);
    }
    scene.RunSeconds(1.3f);
    EXPECT_EQ(hero->currentBulletInClip, 10);
    EXPECT_EQ(HeroScene::Saved(0).bulletsCount, -100);
    EXPECT_EQ(HeroScene::Saved(0).clipsCount, 3);
}

TEST(HeroAmmunition, ASecondGunBelowZeroGainsNoBulletAtTheReload) {
    HeroScene scene;
    PlayerController* hero = LastBulletOfEleven(scene);
    hero->dualShot = true;
    // Both guns take a bullet from the clip, 1 - 2 = -1, while the store loses one, 11 - 1 = 10.
    // Discarding -1 at the reload would raise the store to 11, so a clip below zero must count as
    // empty.
    hero->Shoot(5, 1);
    scene.RunSeconds(0.15f);
    EXPECT_EQ(hero->currentBulletInClip, -1);
    EXPECT_EQ(hero->BulletsInClipShown(), 0);
    EXPECT_EQ(HeroScene::Saved(1).bulletsCount, 10);
    scene.RunSeconds(0.2f);
    EXPECT_EQ(HeroScene::Saved(1).bulletsCount, 10) << "the reload discards nothing";
    scene.RunSeconds(1.0f);
    EXPECT_EQ(hero->currentBulletInClip, 10);
    EXPECT_EQ(hero->currentBulletRemain, 0);
}

TEST(HeroAmmunition, ThePumpPauseLeavesAReloadThatStartedMeanwhileRunning) {
    HeroScene scene;
    HeroScene::Step(2).rechargeTime = 0.5f;
    PlayerController* shotgun = scene.Hero(GunType::Shotgun);
    ASSERT_TRUE(shotgun->reloadPerShoot);
    shotgun->Shoot(5, 1);
    scene.runtime.RunFrames(3);
    EXPECT_EQ(shotgun->GunState, GunHandlerState::RELOADING) << "the pump pause";
    scene.RunSeconds(0.25f);
    // Accepted at about 0.3 s although the state is RELOADING: the pump pause shares that state
    // but is no reload. This reload ends at about 0.8 s, between the checks at 0.65 s and 0.85 s,
    // and the end of the pump pause must not set AVAILABLE before then.
    shotgun->ReloadGunFunc();
    scene.RunSeconds(0.35f);
    EXPECT_EQ(shotgun->GunState, GunHandlerState::RELOADING)
        << "the pump pause ended, the reload runs on";
    scene.RunSeconds(0.2f);
    EXPECT_EQ(shotgun->GunState, GunHandlerState::AVAILABLE);
    EXPECT_EQ(shotgun->currentBulletInClip, 10);
}

TEST(HeroAmmunition, UnusableTableValuesReadAsTheNearestUsableOne) {
    UpgradeStep bad;
    bad.clipSize = 0;
    bad.bulletPart = 0;
    bad.bulletSet = -2;
    bad.accuracy = 150;
    bad.shotPause = -1;
    bad.shotSetPause = -0.5f;
    bad.rechargeTime = -3;
    lastwall::testing::LogCapture log;
    // Each of the seven fields is out of range and logs one line, hence the count of 7. Accuracy
    // comes back as a fraction, so 150 is held at 1.
    const WeaponStepValues v = ReadWeaponStep(bad, "test");
    EXPECT_EQ(v.maxBulletClip, 1);
    EXPECT_EQ(v.maxBulletPerShoot, 1);
    EXPECT_EQ(v.bulletSet, 1);
    EXPECT_FLOAT_EQ(v.accuracy, 1);
    EXPECT_FLOAT_EQ(v.shotPause, 0);
    EXPECT_FLOAT_EQ(v.shotSetPause, 0);
    EXPECT_FLOAT_EQ(v.rechargeTime, 0);
    EXPECT_EQ(log.Count("weapon step"), 7);
    bad.accuracy = 90;
    EXPECT_FLOAT_EQ(ReadWeaponStep(bad, "test").accuracy, 0.9f) << "a percentage";
    const std::vector<UpgradeStep> steps(3);
    EXPECT_EQ(StepAtLevel(steps, 9, "test"), &steps[2]) << "past the steps: the last";
    struct Stored {
        int stored, read;
    };
    for (const Stored& s : {Stored{-1, -1}, Stored{-100, -100}, Stored{-5, 0}, Stored{12, 12}})
        EXPECT_EQ(ReadStoredBullets(s.stored, "test"), s.read) << s.stored;
}

TEST(HeroAmmunition, ABrokenStoredCountEmptiesTheWeaponAtTheStart) {
    HeroScene scene;
    // Reads as 0, unlike -1 and -100, which are kept as they stand; a broken count must not pass
    // for unlimited ammunition.
    HeroScene::Saved(1).bulletsCount = -7;
    PlayerController* hero = scene.Hero(GunType::Usi);
    EXPECT_EQ(hero->GunState, GunHandlerState::EMPTY);
    EXPECT_EQ(hero->currentBulletInClip, 0);
    EXPECT_FALSE(hero->nolimitedBullet);
}

TEST(HeroAmmunition, TheSelectedSlotPressedAgainReloadsItsWeaponOnly) {
    HeroScene scene;
    PlayerController* usi = scene.Hero(GunType::Usi);
    // A full clip would refuse the request, so it is lowered first. The event carries a weapon id
    // that the hero compares with its own: 2 is ignored, 1 reloads.
    usi->currentBulletInClip = 3;
    Events events;
    SlotBattleWeaponNew::OnReloWeap.Raise(2);
    EXPECT_EQ(events.starts, 0) << "another weapon's slot";
    SlotBattleWeaponNew::OnReloWeap.Raise(1);
    EXPECT_EQ(events.starts, 1);
    EXPECT_EQ(usi->GunState, GunHandlerState::RELOADING);
}
