// The unit animation model and the zombie view: which action plays where, the body state it
// leaves, and the timed tints, driven through the headless engine at 60 frames a second.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/hero/unit_fixture.h"
#include "battle/hero/unit_view.h"
#include "engine/anim/animation_state.h"
#include "engine/render/renderer.h"
#include "support/log_capture.h"

using namespace lastwall;
using lastwall::testing::LogCapture;
using lastwall::testing::UnitFixture;

namespace {

// Rounds to the nearest whole frame, so that a product just under a whole number does not lose
// one: 0.15 s gives 9 + 0.5, cut to 9 frames.
void RunSeconds(engine::Runtime& runtime, float seconds) {
    runtime.RunFrames(static_cast<int>(seconds * 60 + 0.5f));
}

}  // namespace

// Each case gets a new runtime and unit, so no track or state carries over. The state is checked
// straight after the call, then the track's entry, then which animation plays at one or two later
// times.
TEST(UnitView, EachActionPlaysOnItsTrackAndLeavesItsState) {
    struct Case {
        const char* action;
        std::function<void(UnitModel&)> call;
        int track;
        const char* animation;  // "" = nothing is set
        bool loop;
        float mix;
        float stillPlayingAt;  // seconds after the call
        // The queued empty animation has taken the track (a delay of 0 starts it the mix
        // before the action ends); 0 = none queued.
        float emptyAt;
        // Read before any frame has run after the call, so a timed state such as Freezed is seen
        // at its start.
        UnitBodyState state;
    };
    // The times follow from the clip lengths in the fixture. "attack_stay" lasts 1 s, so it still
    // plays at 0.85 s and is gone by 1.2 s; the room attack starts half way in and is gone by 0.7
    // s. "frozen_idle" also lasts 1 s but loops, so a freeze of 3 s still shows it at 2.9 s. The
    // death has no empty animation queued, so its 1 s clip still holds the track at 3 s.
    const Case cases[] = {
        {"shoot now", [](UnitModel& m) { m.TryShootNow(); }, 1, "shoot", false, 0, 0.15f, 0.5f,
         UnitBodyState::Idle},
        {"attack", [](UnitModel& m) { m.TryAttack(); }, 1, "attack_stay", false, 0.5f, 0.85f, 1.2f,
         UnitBodyState::Idle},
        {"no-fire attack", [](UnitModel& m) { m.TryNoFireAttack(); }, 1, "attack_stay", false, 1.5f,
         0.85f, 1.2f, UnitBodyState::Idle},
        {"room attack", [](UnitModel& m) { m.TryRoomAttack(); }, 1, "attack_stay", false, 0.5f,
         0.35f, 0.7f, UnitBodyState::Idle},
        {"throw", [](UnitModel& m) { m.TryThrow(); }, 1, "throwing_object", false, 0.5f, 0.85f,
         1.2f, UnitBodyState::Idle},
        {"hit", [](UnitModel& m) { m.TryHit(0); }, 1, "damage1", false, 0.1f, 0.35f, 0.55f,
         UnitBodyState::Hited},
        {"freeze 3 s", [](UnitModel& m) { m.TryFreeze(3); }, 1, "frozen_idle", true, 0, 2.9f, 3.6f,
         UnitBodyState::Freezed},
        {"shock 2 s", [](UnitModel& m) { m.TryShoking(2); }, 1, "blinded", true, 0, 1.9f, 2.6f,
         UnitBodyState::Shoking},
        {"spawn", [](UnitModel& m) { m.TrySpawn(); }, 0, "appearance", false, 0, 0.9f, 1.1f,
         UnitBodyState::Spawn},
        {"die", [](UnitModel& m) { m.TryDie(); }, 5, "die_1.2 (new)", false, 0.5f, 3, 0,
         UnitBodyState::Dead},
        // Zombies carry no headshot death (their set fills die2 only): the state still follows.
        {"die by headshot", [](UnitModel& m) { m.TryDieHeadshot(); }, 5, "", false, 0, 0, 0,
         UnitBodyState::Dead},
        {"reload without its animation", [](UnitModel& m) { m.TryReload(); }, 1, "", false, 0, 0, 0,
         UnitBodyState::Idle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        engine::Runtime runtime;
        UnitFixture unit;
        runtime.Step();
        // Starts after the first frame, so the single report expected below comes from the action
        // and not from setting up the unit.
        LogCapture log;
        c.call(*unit.model);
        EXPECT_EQ(unit.model->state, c.state);
        // With no animation to play, the track must stay empty and the miss must be logged once.
        // The remaining checks read the entry, which is null here, so the case ends early.
        if (!*c.animation) {
            EXPECT_EQ(unit.Track(c.track), nullptr);
            EXPECT_EQ(log.Count("nextAnimation='' - cannot be null."), 1);
            continue;
        }
        engine::TrackEntry* entry = unit.Track(c.track);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->animationName(), c.animation);
        EXPECT_EQ(entry->loop, c.loop);
        EXPECT_FLOAT_EQ(entry->mixDuration, c.mix);
        EXPECT_FLOAT_EQ(entry->attachmentThreshold, 1);
        RunSeconds(runtime, c.stillPlayingAt);
        // The track is asked again by name instead of through the entry kept above, because frames
        // have run and the track may have moved on to another entry.
        EXPECT_EQ(unit.Playing(c.track), c.animation);
        if (c.emptyAt > 0) {
            // Runs just the rest of the time: for the attack 0.35 s more after 0.85 s, which makes
            // 72 frames or 1.2 s in all.
            RunSeconds(runtime, c.emptyAt - c.stillPlayingAt);
            EXPECT_NE(unit.Playing(c.track), c.animation) << "the empty animation took over";
        }
    }
}

TEST(UnitView, RoomAttackStartsHalfASecondIn) {
    engine::Runtime runtime;
    UnitFixture unit;
    runtime.Step();
    unit.model->TryRoomAttack();
    // Read before a frame runs, so this is the start offset itself and not time that has passed.
    EXPECT_FLOAT_EQ(unit.Track(1)->trackTime, 0.5f);
}

TEST(UnitModel, RateLimitedActionsWaitTheShotPauseOthersDoNot) {
    engine::Runtime runtime;
    UnitFixture unit;
    runtime.Step();
    int attacks = 0;
    unit.model->AttackEvent.Add([&] { ++attacks; });
    unit.model->TryAttack();
    runtime.RunFrames(6);  // 0.1 s: within the 0.12 s pause
    // Comes too early, so it is dropped: no attack is raised now, and the count below shows that
    // none was saved up for later.
    unit.model->TryAttack();
    EXPECT_EQ(attacks, 1);
    // Makes 8 frames since the first attack, about 0.133 s, which is past the pause.
    runtime.RunFrames(2);
    unit.model->TryAttack();
    EXPECT_EQ(attacks, 2);

    // Two shots with no frame between them: both go through, so this call does not wait for the
    // pause. The first entry's pointer is compared and not read, as the second shot has replaced
    // it.
    unit.model->TryShootNow();
    engine::TrackEntry* first = unit.Track(1);
    unit.model->TryShootNow();
    EXPECT_NE(unit.Track(1), first) << "every shot starts anew";
}

TEST(UnitView, LeavingSpawnStartsTheWalkLoopAgain) {
    engine::Runtime runtime;
    UnitFixture unit;
    unit.model->walkAnimSpeedParam = 0.9f;
    runtime.Step();
    unit.model->TryWalk();
    // The call changes the model's state; the walk loop is checked after a frame, when the view
    // has followed it.
    runtime.Step();
    ASSERT_EQ(unit.Playing(0), "go");
    EXPECT_FLOAT_EQ(unit.Track(0)->timeScale, 0.9f) << "the walk runs at the unit's speed";
    EXPECT_TRUE(unit.Track(0)->loop);

    unit.model->TrySpawn();
    // Half of the 1 s "appearance" clip, so the spawn is still playing when the walk is asked for.
    RunSeconds(runtime, 0.5f);
    EXPECT_EQ(unit.Playing(0), "appearance") << "the view plays nothing for Spawn";
    // Walking was also the last loop the view started before the spawn. It must start "go" again
    // all the same, or track 0 would stay on "appearance".
    unit.model->TryWalk();
    runtime.Step();
    EXPECT_EQ(unit.Playing(0), "go");
}

TEST(UnitView, DeathPlaysOverTheWalkLoopAndIsClearedWhenPutAway) {
    engine::Runtime runtime;
    UnitFixture unit;
    unit.model->TryWalk();
    runtime.Step();
    unit.model->TryDie();
    // Twice the length of the death clip, so this also shows that the last pose is held after the
    // clip has ended.
    RunSeconds(runtime, 2);
    EXPECT_EQ(unit.Playing(0), "go") << "track 0 keeps its loop under the death";
    EXPECT_EQ(unit.Playing(5), "die_1.2 (new)");

    // Switching the object off and on stands for a unit that is put away and used again. The check
    // after it also accepts an empty track, which reads as "".
    unit.object->SetActive(false);
    unit.object->SetActive(true);
    runtime.Step();
    EXPECT_NE(unit.Playing(5), "die_1.2 (new)") << "a reused zombie starts without its death pose";
}

TEST(UnitView, FreezeTintsUntilItsTimeThenIdles) {
    engine::Runtime runtime;
    UnitFixture unit;
    runtime.Step();
    // Reads the tint from the renderer's property block, where the view puts it.
    const auto tint = [&] { return unit.skeleton->propertyBlock().GetColor("_Color"); };
    unit.model->TryFreeze(3);
    // The tint is there at once, before any frame has run.
    EXPECT_EQ(tint(), unit.view->freezeColor);
    RunSeconds(runtime, 2.9f);
    EXPECT_EQ(tint(), unit.view->freezeColor);
    EXPECT_EQ(unit.model->state, UnitBodyState::Freezed);
    // Nine more frames bring the time to 3.05 s, just past the 3 s asked for. Both colours and the
    // state must be back by then.
    RunSeconds(runtime, 0.15f);
    EXPECT_EQ(tint(), engine::Color::White());
    EXPECT_EQ(unit.skeleton->propertyBlock().GetColor("_Black"), engine::Color::Black());
    EXPECT_EQ(unit.model->state, UnitBodyState::Idle);
}

TEST(UnitView, BurnFlashesInCyclesOfPointFourAndIdlesAtItsTime) {
    engine::Runtime runtime;
    UnitFixture unit;
    unit.model->TryWalk();
    runtime.Step();
    const auto burning = [&] {
        return unit.skeleton->propertyBlock().GetColor("_Color") == unit.view->burnColor;
    };
    unit.model->TryBurning(1);
    EXPECT_EQ(unit.model->state, UnitBodyState::Walking) << "burning keeps the state";
    // Frames in the middle of each 0.2 s half: burn, plain, burn, plain, burn, then the reset.
    const bool expected[] = {true, false, true, false, true};
    // Each half of a cycle is 12 frames. Looking after 6 of them samples at 0.1, 0.3, 0.5, 0.7 and
    // 0.9 s, well away from the switches, and the five halves add up to 60 frames, the 1 s of the
    // burn.
    for (bool on : expected) {
        runtime.RunFrames(6);
        EXPECT_EQ(burning(), on);
        runtime.RunFrames(6);
    }
    EXPECT_EQ(unit.model->state, UnitBodyState::Idle) << "the reset at 1 s";
    RunSeconds(runtime, 0.5f);
    EXPECT_FALSE(burning()) << "three cycles only";
}

TEST(UnitView, AttackEventsReachTheModelAndPlayTheWeaponsSound) {
    struct Case {
        GunType weapon;
        const char* group;  // "" = no group sound
    };
    // The katana has a group of its own, while no weapon at all sounds like the bat-type
    // GunType::Bita. The pistol and the axe set no group.
    const Case cases[] = {{GunType::Katana, "KatanaSource"},
                          {GunType::Bita, "PunchSource"},
                          {GunType::None, "PunchSource"},
                          {GunType::Pistol, ""},
                          {GunType::Axe, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.weapon));
        engine::Runtime runtime;
        UnitFixture unit;
        // Set before the first frame, so the view has the weapon from the start.
        unit.view->animDataCurrent.weaponType = c.weapon;
        runtime.Step();
        int starts = 0, ends = 0;
        unit.model->AttackStartEvent.Add([&] { ++starts; });
        unit.model->AttackEndEvent.Add([&] { ++ends; });
        LogCapture log;
        unit.model->TryAttack();
        // 0.4 s lies between the clip's two events, "eventAttackStart" at 0.3 s and "eventAttack"
        // at 0.5 s, so the start has been raised and the end has not. The 0.2 s further on pass
        // the second.
        RunSeconds(runtime, 0.4f);
        EXPECT_EQ(starts, 1) << "the blow starts at its event";
        EXPECT_EQ(ends, 0);
        RunSeconds(runtime, 0.2f);
        EXPECT_EQ(ends, 1);
        // Counts group sounds of any name first and the expected name after that; together they
        // show that no other group was set as well.
        EXPECT_EQ(log.Count("SOURCE_SET_LIST="), *c.group ? 1 : 0);
        if (*c.group) {
            EXPECT_EQ(log.Count(std::string("SOURCE_SET_LIST=") + c.group), 1);
        }
    }
}

TEST(UnitView, ThrowEventRaisesTheThrowOnce) {
    engine::Runtime runtime;
    UnitFixture unit;
    runtime.Step();
    int throws = 0;
    unit.model->AttackThrowEvent.Add([&] { ++throws; });
    unit.model->TryThrow();
    // Runs past the end of the 1 s clip, so a throw raised a second time as the clip ends would be
    // counted.
    RunSeconds(runtime, 1.2f);
    EXPECT_EQ(throws, 1);
}

TEST(UnitAnimRefAsset, NamesFillTheirFieldsLaterOnesWinAndItRunsOnce) {
    UnitAnimRefAsset asset;
    // "attack_stay" and "hit_stay" both fill the attack field, so the later "hit_stay" stays. "go"
    // fills walk and run, "die_headshot_3" fills die2 and not dieHeadshot1, and "unknown" matches
    // no field checked here.
    asset.animList = {"attack_stay", "hit_stay", "go", "die_headshot_3", "unknown"};
    asset.eventList = {"eventAttack 1", "eventThrow"};
    asset.unitAnims.reload = "kept";
    asset.UpData();
    EXPECT_EQ(asset.unitAnims.attack, "hit_stay");
    EXPECT_EQ(asset.unitAnims.walk, "go");
    EXPECT_EQ(asset.unitAnims.run, "go");
    EXPECT_EQ(asset.unitAnims.die2, "die_headshot_3");
    EXPECT_EQ(asset.unitAnims.dieHeadshot1, "");
    EXPECT_EQ(asset.unitAnims.attackLinkEvent, "eventAttack 1");
    EXPECT_EQ(asset.unitAnims.throwLinkEvent, "eventThrow");
    EXPECT_EQ(asset.unitAnims.reload, "kept") << "fields not named keep their values";

    // The order is now reversed, and reading the list again would give "attack_stay". The old
    // value shows that a second run on the same asset changes nothing.
    asset.animList = {"hit_stay", "attack_stay"};
    asset.UpData();
    EXPECT_EQ(asset.unitAnims.attack, "hit_stay") << "filled once per run";
    // A new asset with that reversed list does fill the field, so the mark for having run belongs
    // to the asset and is not shared.
    UnitAnimRefAsset other;
    other.animList = {"hit_stay", "attack_stay"};
    other.UpData();
    EXPECT_EQ(other.unitAnims.attack, "attack_stay");
}

TEST(UnitView, AMissingAnimationIsReportedOncePerUnit) {
    engine::Runtime runtime;
    UnitFixture unit;
    runtime.Step();
    LogCapture log;
    for (int i = 0; i < 5; ++i) {
        unit.model->TryDieHeadshot();
        runtime.Step();
    }
    // Matches the end of the message, whatever the name, so a report for some other animation
    // would raise the count too.
    EXPECT_EQ(log.Count("cannot be null."), 1);
}

TEST(UnitView, AMissingSkeletonFileDrawsThePlaceholderAndStillFollowsTheModel) {
    engine::Runtime runtime;
    LogCapture log;
    UnitFixture unit;
    // Replaces the skeleton the fixture parsed. A file that is not there gives placeholder data
    // and not null, so the unit can go on running.
    unit.skeleton->SetSkeletonData(engine::SkeletonJson::Load("Skeletons/missing_kind"));
    EXPECT_TRUE(unit.skeleton->skeletonData()->isPlaceholder());
    runtime.Step();
    for (int i = 0; i < 30; ++i) {
        // Even turns stand still and odd turns move, so each state is entered 15 times in 30
        // frames, yet each missing name may be reported just once.
        unit.model->TryMoveNow(i % 2 ? 1.0f : 0.0f);
        runtime.Step();
    }
    unit.model->TryDie();
    EXPECT_EQ(unit.model->state, UnitBodyState::Dead);
    EXPECT_EQ(log.Count("nextAnimation='go' - cannot be null."), 1);
    EXPECT_EQ(log.Count("nextAnimation='idle_stay' - cannot be null."), 1);
    EXPECT_EQ(log.Count("nextAnimation='die_1.2 (new)' - cannot be null."), 1);
}

TEST(UnitModel, AJumpRisesAndLandsBackInOnePointTwoSecondsThenIdles) {
    engine::Runtime runtime;
    UnitFixture unit;
    unit.model->TryWalk();
    runtime.Step();
    // Heights are measured from here, so the test does not depend on where the unit stands.
    const float ground = unit.object->transform()->localPosition().y;
    unit.model->TryJump();
    unit.model->TryJump();  // already jumping: no second jump
    EXPECT_EQ(unit.model->state, UnitBodyState::Jumping);
    RunSeconds(runtime, 0.6f);
    const float top = unit.object->transform()->localPosition().y - ground;
    // The sum of the rise is 20 x 0.6 x 0.6 / 2 = 3.6. Moving in steps of 1/60 s gives 3.5 or 3.7,
    // depending on which end of the frame sets the speed, and the tolerance covers both.
    EXPECT_NEAR(top, 3.6f, 0.15f) << "the rise: (0.6 - t) x 20 per second for 0.6 s";
    // 75 frames in all, or 1.25 s, so the landing at 1.2 s is behind. The height must equal the
    // ground again, without drift from the steps.
    RunSeconds(runtime, 0.65f);
    EXPECT_FLOAT_EQ(unit.object->transform()->localPosition().y, ground);
    EXPECT_EQ(unit.model->state, UnitBodyState::Idle);
    // One more frame lets the view follow the change to Idle.
    runtime.Step();
    EXPECT_EQ(unit.Playing(0), "idle_stay") << "the landing starts the idle loop";
}
