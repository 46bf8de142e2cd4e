// The hero's trigger pull through the engine: the fire gate, bursts, spread, penetration, the
// sniper's tapped target and the second gun.
#include <gtest/gtest.h>

#include "battle/hero/bullet2.h"
#include "battle/hero/hero_scene.h"
#include "content/templates/dialogue_layer.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "services/dialogue/dialogue_manager.h"
#include "services/tutorial/tutorial_manager.h"
#include "support/log_capture.h"

using namespace lastwall;
using lastwall::testing::Dummy;
using lastwall::testing::HeroScene;

namespace {
// A pull straight ahead of a hero at (-6, 0).
void Pull(PlayerController* hero) {
    // Aims at the middle height of the targets, whose boxes reach from y = 0 to 2.
    hero->Shoot(5, 1);
}
}  // namespace

TEST(HeroShooting, TheFireGateRefusesPullsWithinTheShotPause) {
    struct Case {
        float after;
        size_t hits;
    };
    for (const Case& c : {Case{0.1f, 1}, Case{0.25f, 2}}) {
        // A fresh scene for each case, so the first pull meets an open gate and a full clip. With
        // a shotPause of 0.2 s the pull after 0.1 s is refused and the one after 0.25 s fires.
        HeroScene scene;
        Dummy* target = scene.Target(2);
        PlayerController* hero = scene.Hero();
        Pull(hero);
        scene.RunSeconds(c.after);
        Pull(hero);
        scene.RunSeconds(0.2f);
        EXPECT_EQ(target->hits.size(), c.hits) << "second pull " << c.after << " s later";
    }
}

TEST(HeroShooting, ABurstFiresItsShotsApartAndBlocksThePauseAndTheBurst) {
    HeroScene scene;
    // Set before Hero(), which reads the step by the end of its first frame. The shots go out at
    // 0, 0.1 and 0.2 s, and the checks at 0.05, 0.15 and 0.25 s each follow one of them.
    HeroScene::Step(1).bulletSet = 3;
    HeroScene::Step(1).shotSetPause = 0.1f;
    Dummy* target = scene.Target(2);
    PlayerController* hero = scene.Hero(GunType::Usi);
    Pull(hero);
    scene.runtime.RunFrames(3);
    EXPECT_EQ(target->hits.size(), 1u);
    scene.RunSeconds(0.1f);
    EXPECT_EQ(target->hits.size(), 2u);
    scene.RunSeconds(0.1f);
    EXPECT_EQ(target->hits.size(), 3u);
    EXPECT_EQ(hero->currentBulletInClip, 7) << "each shot takes its own bullet";
    EXPECT_EQ(HeroScene::Saved(1).bulletsCount, 27);
    scene.RunSeconds(0.2f);  // 0.45 s after the pull: still within 0.2 + 0.3
    Pull(hero);
    scene.RunSeconds(0.1f);
    EXPECT_EQ(target->hits.size(), 3u);
    scene.RunSeconds(0.05f);
    // Now 0.6 s after the first pull, past the 0.5 s that the burst blocks. The check 0.05 s later
    // sees just the first shot of the new burst: 3 + 1 = 4.
    Pull(hero);
    scene.RunSeconds(0.05f);
    EXPECT_EQ(target->hits.size(), 4u);
}

TEST(HeroShooting, ABurstThatEmptiesTheClipEndsItsLastShotsSilently) {
    HeroScene scene;
    HeroScene::Step(1).bulletSet = 3;
    HeroScene::Step(1).shotSetPause = 0.1f;
    // Two bullets for a burst of three: the third shot finds the clip at 0 and is dropped, without
    // a hit and without taking the clip to -1.
    HeroScene::Saved(1).bulletsCount = 2;
    Dummy* target = scene.Target(2);
    PlayerController* hero = scene.Hero(GunType::Usi);
    Pull(hero);
    scene.RunSeconds(0.5f);
    EXPECT_EQ(target->hits.size(), 2u);
    EXPECT_EQ(hero->currentBulletInClip, 0);
    EXPECT_EQ(HeroScene::Saved(1).bulletsCount, 0);
}

TEST(HeroShooting, SpreadFollowsTheAccuracyAndThePistolAlwaysUses99) {
    struct Case {
        GunType type;
        float accuracy;
        float low, high;
    };
    // The range is 1 - accuracy wide around a centre of -0.01: 0.1 wide for the Usi's 90 percent,
    // 0.01 for the pistol's 99. If the pistol used the 50 set here, its tracers would leave that
    // narrow range.
    for (const Case& c :
         {Case{GunType::Usi, 90, -0.06f, 0.04f}, Case{GunType::Pistol, 50, -0.015f, -0.005f}}) {
        HeroScene scene;
        HeroScene::Step(static_cast<int>(c.type)).accuracy = c.accuracy;
        PlayerController* hero = scene.Hero(c.type);
        // These start the wrong way round so that the first tracer sets both. Without a tracer the
        // two bounds would still pass, but the width check at the end would fail.
        float lowest = 1, highest = -1;
        for (int pull = 0; pull < 40; ++pull) {
            // Reopens the fire gate; with the clip refilled as well, 40 pulls run two frames apart
            // without a pause or a reload.
            hero->lastTimeShooting = -999;
            hero->currentBulletInClip = 10;
            Pull(hero);
            scene.runtime.RunFrames(2);
            for (Bullet2* tracer : engine::FindObjectsOfType<Bullet2>()) {
                lowest = std::min(lowest, tracer->dirrection.y);
                highest = std::max(highest, tracer->dirrection.y);
            }
        }
        EXPECT_GE(lowest, c.low - 1e-4f) << platform::EnumName(c.type);
        EXPECT_LE(highest, c.high + 1e-4f) << platform::EnumName(c.type);
        EXPECT_GT(highest - lowest, (c.high - c.low) * 0.5f) << "the spread is used";
    }
}

TEST(HeroShooting, PenetrationDamagesBodiesOnTheLineByTheirPlaceInTheList) {
    HeroScene scene;
    // Penetration 2 lets the shot damage three bodies. The first takes the full 100, a later one
    // 100 / (place / 1.5): 75 for the second, 50 for the third.
    HeroScene::Step(1).penetration = 2;
    std::vector<Dummy*> line = {scene.Target(0), scene.Target(1), scene.Target(2), scene.Target(3)};
    PlayerController* hero = scene.Hero(GunType::Usi);
    Pull(hero);
    scene.runtime.RunFrames(3);
    const std::vector<std::vector<float>> expected = {{100}, {75}, {50}, {}};
    for (size_t i = 0; i < line.size(); ++i) EXPECT_EQ(line[i]->hits, expected[i]) << "body " << i;
}

TEST(HeroShooting, APenetratingShotSkipsABodyTooCloseBehindThePreviousHit) {
    HeroScene scene;
    HeroScene::Step(1).penetration = 2;
    Dummy* first = scene.Target(0);
    // Stands 0.2 behind the first, so their boxes overlap. It takes no damage yet keeps its place
    // in the list; otherwise the third body would count as second and take 75.
    Dummy* close = scene.Target(0.2f);
    Dummy* third = scene.Target(2);
    PlayerController* hero = scene.Hero(GunType::Usi);
    Pull(hero);
    scene.runtime.RunFrames(3);
    EXPECT_EQ(first->hits, std::vector<float>{100});
    EXPECT_TRUE(close->hits.empty());
    EXPECT_EQ(third->hits, std::vector<float>{50}) << "its divisor is its list place, 3 / 1.5";
}

TEST(HeroShooting, WithoutPenetrationOnlyTheFirstBodyIsHit) {
    HeroScene scene;
    Dummy* first = scene.Target(0);
    Dummy* second = scene.Target(1);
    Pull(scene.Hero(GunType::Usi));
    scene.runtime.RunFrames(3);
    EXPECT_EQ(first->hits, std::vector<float>{100});
    EXPECT_TRUE(second->hits.empty());
}

TEST(HeroShooting, TheSniperHitsTheBodyUnderThePointerAtThePull) {
    HeroScene scene;
    engine::Camera* camera = engine::Camera::main();
    const engine::Vec2 over = camera->ScreenToWorldPoint({960, 400, 0}).xy();
    // The box's centre lies 1 above the object's position, so y - 1 puts that centre under the
    // pointer.
    Dummy* tapped = scene.Target(over.x, over.y - 1);
    Dummy* before = scene.Target(-3);
    PlayerController* sniper = scene.Hero(GunType::Sniper);
    engine::InputFeed::MouseMove({960, 400});
    sniper->Shoot(over.x, over.y);
    // The pointer leaves the target before the pellet's hit test a frame later.
    engine::InputFeed::MouseMove({200, 100});
    scene.runtime.RunFrames(3);
    EXPECT_EQ(tapped->hits, std::vector<float>{100});
    EXPECT_TRUE(before->hits.empty()) << "the sniper skips what lies between";
}

TEST(HeroShooting, TheSniperWithNothingUnderThePointerHitsNothing) {
    HeroScene scene;
    Dummy* onTheLine = scene.Target(2);
    PlayerController* sniper = scene.Hero(GunType::Sniper);
    // The aim line runs through the target, but the pointer was not moved onto it, and the sniper
    // goes by the pointer.
    Pull(sniper);
    scene.runtime.RunFrames(3);
    EXPECT_TRUE(onTheLine->hits.empty());
}

TEST(HeroShooting, TheSecondGunTakesABulletFromTheClipButNoneFromTheStore) {
    HeroScene scene;
    Dummy* target = scene.Target(2);
    PlayerController* hero = scene.Hero(GunType::Usi);
    hero->dualShot = true;
    Pull(hero);
    scene.RunSeconds(0.15f);
    EXPECT_EQ(target->hits.size(), 2u);
    EXPECT_EQ(hero->currentBulletInClip, 8);
    EXPECT_EQ(HeroScene::Saved(1).bulletsCount, 29);
}

TEST(HeroShooting, TheRoomShotFiresItsBurstWithoutAmmunition) {
    HeroScene scene;
    Dummy* near = scene.Target(-4);
    PlayerController* hero = scene.Hero(GunType::M16);
    hero->isRoomPlayer = true;
    // Called by hand because the flag is set after the hero's first frame. It takes step 1 of the
    // catalogue, the second of the scene's two, and sets the burst of 3 in the hero's own copy.
    hero->GetUpgradeInfoWeaponRoom();
    hero->ShootRoom(0, 0);
    scene.RunSeconds(0.3f);
    EXPECT_EQ(near->hits.size(), 3u) << "a burst of 3, 0.1 s apart";
    EXPECT_EQ(HeroScene::Saved(3).bulletsCount, 30);
    EXPECT_EQ(PlayerProfile::weaponsList[3].UpgradeSteps[1].bulletSet, 1)
        << "the room's values stay in the model's own step";
}

TEST(HeroShooting, ARoomGunTypeWithoutACatalogueEntryKeepsTheModelsOwnStep) {
    HeroScene scene;
    PlayerController* hero = scene.Hero(GunType::Usi);
    hero->isRoomPlayer = true;
    hero->currentGunType = GunType::DualPistol;
    // A value unlike the catalogue's 100, so an overwrite would show. The burst of 3 is in place
    // even when no step is found.
    hero->upStepWInfo.damage = 7;
    lastwall::testing::LogCapture log;
    hero->GetUpgradeInfoWeaponRoom();
    EXPECT_EQ(log.Count("has no step 1 in the weapon catalogue"), 1);
    EXPECT_EQ(hero->upStepWInfo.damage, 7);
    EXPECT_EQ(hero->bulletSet, 3);
}

TEST(HeroShooting, DuringTheFirstBattlesLessonAShotMovesTheTutorialLineOn) {
    for (bool lesson : {false, true}) {
        HeroScene scene;
        DialogueManager* dialogue = content::AddDialogueLayer(false);
        if (lesson)
            engine::CreateObject("TutorialManager")->AddComponent<TutorialManager>()->todo_now =
                TODO_AFTER_DIALOGUE::TutStep3_LoadLevel;
        PlayerController* hero = scene.Hero();
        dialogue->dialogueData = DialogueMain{};
        // The dialogue is set up the same way in both runs, so the TutorialManager alone makes the
        // difference. Shoot moves the line on at once, with no frame run before the check.
        dialogue->dialogueData->speakerType = DIALOGUE_SEAKER_TYPE::_Tutorial;
        dialogue->dialogueLines.resize(3);
        dialogue->currentLineIndex = 0;
        Pull(hero);
        EXPECT_EQ(dialogue->currentLineIndex, lesson ? 1 : 0) << "lesson " << lesson;
    }
}
