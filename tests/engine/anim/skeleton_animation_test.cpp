/*
 * Checks AnimationState, which plays clips on numbered tracks and poses a Skeleton, against a
 * small arm built in memory. Update moves the tracks on, fires the event and completion callbacks
 * and starts queued entries; Apply then writes the result into the bones and slots, so a test must
 * call it before it reads a pose. Higher tracks are laid over lower ones, and empty animations
 * fade a track out until it clears. The last test runs the same state through the
 * SkeletonAnimation component on the runtime's frames.
 */
#include "engine/anim/skeleton_animation.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/engine.h"

using namespace engine;

namespace {

// One arm with a hand that can hold a flash: "swing" turns the arm to 40 degrees, "hold" to 10,
// "walk" loops it; "shoot" shows the flash for its first 0.1 s.
struct Arm {
    std::shared_ptr<SkeletonData> data = std::make_shared<SkeletonData>("arm");
    const SkeletonAnimationClip *swing, *hold, *walk, *shoot, *attack;
    const SkeletonEventData* hit;
    int arm, hand, flash;

    Arm() {
        data->AddBone({"root"});
        // A bone gives its name, parent index and offset from the parent. The arm sits at (0, 1)
        // on the root, and the hand hangs 0.5 below it.
        arm = data->AddBone({"arm", 0, 0, 1});
        hand = data->AddBone({"hand", arm, 0, -0.5f});
        // The slot's own attachment is empty, so the flash is hidden unless a clip shows it.
        flash = data->AddSlot({"flash", hand, ""});
        auto picture = std::make_shared<Attachment>();
        picture->name = "flash";
        data->AddSkin("default").SetAttachment(flash, "flash", picture);
        hit = data->AddEvent("attack");
        swing = Turn("swing", 1, 40);
        hold = Turn("hold", 1, 10);
        // Pointers to the clips are kept while more clips are added, here and in the tests, so
        // they rely on SkeletonData leaving earlier clips where they are.
        auto& w = data->AddAnimation("walk", 0.8f);
        // The three lists key rotation, translation and scale. The arm swings from -20 to 20
        // degrees and back, with its event at the turning point.
        w.bones.push_back({arm, {{0, -20, 0}, {0.4f, 20, 0}, {0.8f, -20, 0}}, {}, {}});
        w.events.push_back({0.4f, hit});
        walk = &w;
        auto& s = data->AddAnimation("shoot", 0.3f);
        // An empty name is a key that hides the slot.
        s.attachments.push_back({flash, {{0, "flash"}, {0.1f, ""}}});
        shoot = &s;
        auto& a = data->AddAnimation("attack", 1);
        a.events.push_back({0.5f, hit});
        attack = &a;
        // Made after the bones, slot and skin are in place. Clips may still be added later, as
        // some tests do.
        skeleton = std::make_unique<Skeleton>(data);
    }
    const SkeletonAnimationClip* Turn(const char* name, float duration, float degrees) {
        auto& clip = data->AddAnimation(name, duration);
        // One key at time 0 holds the angle for the whole clip, so a blended angle depends only on
        // the mix and not on the time played.
        clip.bones.push_back({arm, {{0, degrees, 0}}, {}, {}});
        return &clip;
    }
    // The arm's angle after the state is applied.
    float Angle(const AnimationState& state) {
        state.Apply(*skeleton);
        return skeleton->bones()[arm].rotation;
    }
    std::unique_ptr<Skeleton> skeleton;
};

}  // namespace

TEST(SkeletonAnimation, OneShotFiresItsEventOnceAndCompletes) {
    Arm f;
    AnimationState state;
    std::vector<std::string> seen;
    state.onEvent.Add([&](TrackEntry& e, const SkeletonEventData& ev) {
        seen.push_back(e.animationName() + ":" + ev.name);
    });
    state.onComplete.Add([&](TrackEntry& e) { seen.push_back(e.animationName() + " complete"); });
    TrackEntry* entry = state.SetAnimation(1, f.attack, false);
    // 1.5 s in all, well past the 1 s clip: a finished one-shot must not fire again, and its entry
    // stays on the track.
    for (int i = 0; i < 30; ++i) state.Update(0.05f);
    EXPECT_EQ(seen, (std::vector<std::string>{"attack:attack", "attack complete"}));
    EXPECT_EQ(state.GetCurrent(1), entry);
    EXPECT_TRUE(entry->complete);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST(SkeletonAnimation, LoopsFireEveryCycleAndCompleteEachLoop) {
    Arm f;
    AnimationState state;
    int events = 0, completions = 0;
    state.onEvent.Add([&](TrackEntry&, const SkeletonEventData&) { ++events; });
    state.onComplete.Add([&](TrackEntry&) { ++completions; });
    state.SetAnimation(0, f.walk, true);
    for (int i = 0; i < 40; ++i) state.Update(0.06f);  // 2.4 s: three cycles of 0.8 s
    // The event lies at 0.4 s of each 0.8 s pass: 0.4, 1.2 and 2.0 s.
    EXPECT_EQ(events, 3);
    EXPECT_EQ(completions, 2) << "the third loop ends just after 2.4 s";
    state.Update(2.4f);  // one long step over three more loops
    // The single step must not merge the events at 2.8, 3.6 and 4.4 s into one.
    EXPECT_EQ(events, 6);
}

TEST(SkeletonAnimation, AnEventHandlerMayReplaceTheAnimationThatFiredIt) {
    Arm f;
    AnimationState state;
    // The handler changes both tracks while Update is still working on them. Swing has no events,
    // so the replacement cannot call the handler again, and running it for one track or both
    // leaves the same result.
    state.onEvent.Add([&](TrackEntry&, const SkeletonEventData&) {
        state.SetAnimation(1, f.swing, false);
        state.ClearTrack(0);
    });
    state.SetAnimation(0, f.walk, true);
    state.SetAnimation(1, f.attack, false);
    state.Update(0.6f);  // both fire their event in this step
    ASSERT_NE(state.GetCurrent(1), nullptr);
    EXPECT_EQ(state.GetCurrent(1)->animation, f.swing);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST(SkeletonAnimation, AQueuedEmptyAnimationStartsAtTheEndLessItsMixThenClearsTheTrack) {
    Arm f;
    AnimationState state;
    state.SetAnimation(1, f.attack, false);
    // A delay of 0 means the end of the clip less the mix: 1.0 - 0.2 = 0.8 s.
    TrackEntry* empty = state.AddEmptyAnimation(1, 0.2f, 0);
    state.Update(0.7f);
    EXPECT_EQ(state.GetCurrent(1)->animation, f.attack);
    state.Update(0.15f);  // 0.85 >= 1.0 - 0.2
    EXPECT_EQ(state.GetCurrent(1), empty);
    EXPECT_NEAR(empty->trackTime, 0.05f, 1e-5f) << "the step's time past the start carries over";
    // The empty animation has now run for 0.3 s, longer than its 0.2 s mix, so the track clears
    // itself.
    state.Update(0.25f);
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    state.SetAnimation(2, f.walk, true);
    state.ClearTrack(2);
    EXPECT_EQ(state.GetCurrent(2), nullptr);
}

namespace {
struct QueueCase {
    const char* name;
    bool loop;
    float playedBefore;  // seconds of the walk (0.8 s) played when the empty is queued
    float mix, delay;
    float startsAt;  // walk track time at which the empty animation takes over
};
class QueuedEmpty : public ::testing::TestWithParam<QueueCase> {};
}  // namespace

TEST_P(QueuedEmpty, StartsAtItsDelayOrAtTheEndOfThePassLessTheMix) {
    const QueueCase& c = GetParam();
    Arm f;
    AnimationState state;
    TrackEntry* walk = state.SetAnimation(1, f.walk, c.loop);
    // Moves the walk on before queuing, so a case can begin in a later pass of the loop.
    state.Update(c.playedBefore);
    TrackEntry* empty = state.AddEmptyAnimation(1, c.mix, c.delay);
    // Small steps find the start to within about one step, hence the tolerance below. The 10 s
    // limit ends the loop if the empty animation never starts.
    float step = 0.01f;
    while (state.GetCurrent(1) == walk && walk->trackTime < 10) state.Update(step);
    EXPECT_EQ(state.GetCurrent(1), empty);
    EXPECT_NEAR(walk->trackTime, c.startsAt, step * 1.5f);
}

// The walk lasts 0.8 s. With no delay, the start is 0.8 - 0.1 = 0.7, and a delay of -0.2 moves it
// to 0.5. A positive delay is used as it stands. At 1.0 s the loop is in its second pass, which
// ends at 1.6, so 1.6 - 0.1 = 1.5. A mix of 2 s would give a start before 0, so it begins at once.
INSTANTIATE_TEST_SUITE_P(
    SkeletonAnimation, QueuedEmpty,
    ::testing::Values(QueueCase{"OneShot", false, 0, 0.1f, 0, 0.7f},
                      QueueCase{"OneShotNegativeDelay", false, 0, 0.1f, -0.2f, 0.5f},
                      // A reload loop held for the reload time, then mixed out.
                      QueueCase{"LoopWithDelay", true, 0, 0.5f, 2, 2},
                      QueueCase{"LoopEndsItsPassUnderWay", true, 1.0f, 0.1f, 0, 1.5f},
                      QueueCase{"MixLongerThanTheAnimation", false, 0, 2, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SkeletonAnimation, HigherTracksPoseOverLowerOnesAndMixOut) {
    Arm f;
    AnimationState state;
    state.SetAnimation(0, f.hold, true);
    EXPECT_FLOAT_EQ(f.Angle(state), 10);
    state.SetAnimation(1, f.swing, false);
    EXPECT_FLOAT_EQ(f.Angle(state), 40) << "a new entry on an empty track shows at once";
    EXPECT_FLOAT_EQ(f.skeleton->bones()[f.hand].y, -0.5f) << "bones the track does not key";
    state.SetEmptyAnimation(1, 0.5f);
    // Half of the 0.5 s mix: the arm is midway between swing's 40 and hold's 10 degrees.
    state.Update(0.25f);
    EXPECT_NEAR(f.Angle(state), 25, 1e-4f) << "half way back to the track below";
    state.Update(0.25f);
    EXPECT_FLOAT_EQ(f.Angle(state), 10);
    // Once the mix is over the empty animation leaves the track without a call to ClearTrack.
    EXPECT_EQ(state.GetCurrent(1), nullptr);
}

TEST(SkeletonAnimation, ANewEntryCrossfadesFromTheOneItReplaces) {
    Arm f;
    AnimationState state;
    state.SetAnimation(0, f.swing, true);
    state.Update(0.1f);
    TrackEntry* hold = state.SetAnimation(0, f.hold, true);
    // The mix length is set on the new entry, after SetAnimation but before the next Update uses
    // it.
    hold->mixDuration = 0.4f;
    state.Update(0.1f);
    EXPECT_NEAR(f.Angle(state), 32.5f, 1e-4f);  // a quarter from 40 to 10
    EXPECT_EQ(hold->mixingFrom()->animation, f.swing);
    // The mix has now lasted its full 0.4 s, so the entry lets go of the one it replaced.
    state.Update(0.3f);
    EXPECT_FLOAT_EQ(f.Angle(state), 10);
    EXPECT_EQ(hold->mixingFrom(), nullptr);
    // Angles mix the short way round: from 170 to -170 passes 180, not 0.
    auto& back = f.data->AddAnimation("back", 1);
    back.bones.push_back({f.arm, {{0, 170, 0}}, {}, {}});
    auto& front = f.data->AddAnimation("front", 1);
    front.bones.push_back({f.arm, {{0, -170, 0}}, {}, {}});
    state.SetAnimation(0, &back, true);
    state.Update(0.1f);
    state.SetAnimation(0, &front, true)->mixDuration = 1;
    state.Update(0.5f);
    // The short way is 20 degrees, and half of it may come out as 180 or -180. Adding 360 and
    // taking the remainder turns both into 180.
    EXPECT_NEAR(std::fmod(f.Angle(state) + 360, 360.0f), 180, 1e-3f);
}

// The first track to pose blends only the parts of the bones it keys; a track over another
// blends every bone. Both must come out the same to the bit, through a crossfade too.
TEST(SkeletonAnimation, ATrackPosesTheSameBitsFirstAsOverALowerTrack) {
    Arm f;
    auto& reach = f.data->AddAnimation("reach", 0.6f);
    reach.bones.push_back(
        {f.hand, {}, {{0, 0, 0}, {0.6f, 0.3f, -0.2f}}, {{0, 1, 1}, {0.6f, 1.7f, 0.6f}}});
    // A second skeleton over the same data, so that neither state poses over the other's result.
    Skeleton over(f.data);
    AnimationState alone, above;
    // It adds nothing to the pose, but it makes track 1 a track over another and so takes the path
    // that blends every bone.
    above.SetAnimation(0, f.attack, true);  // keys no bone
    // Comparing bits is stricter than comparing floats: 0.0 and -0.0 are equal as floats but
    // differ here.
    auto bits = [](const Bone& b) {
        return std::array{std::bit_cast<uint32_t>(b.x), std::bit_cast<uint32_t>(b.y),
                          std::bit_cast<uint32_t>(b.rotation), std::bit_cast<uint32_t>(b.scaleX),
                          std::bit_cast<uint32_t>(b.scaleY)};
    };
    for (int frame = 0; frame < 40; ++frame) {
        for (AnimationState* state : {&alone, &above}) {
            if (frame == 0) state->SetAnimation(1, f.walk, true);
            // The walk is 0.49 s in when the crossfade starts, and 0.5 s of mixing spans about
            // eight frames. Walk keys only the arm and reach only the hand, so each side of the
            // mix lacks a bone that the other one keys.
            if (frame == 7) state->SetAnimation(1, &reach, true)->mixDuration = 0.5f;
            state->Update(0.07f);
        }
        alone.Apply(*f.skeleton);
        above.Apply(over);
        for (size_t i = 0; i < over.bones().size(); ++i)
            ASSERT_EQ(bits(f.skeleton->bones()[i]), bits(over.bones()[i]))
                << "bone " << i << ", frame " << frame;
    }
}

// A bone's world transform works its turn out again only when the turn changes.
TEST(SkeletonAnimation, TheWorldTransformFollowsABoneTurnedByHand) {
    Arm f;
    const Bone& hand = f.skeleton->bones()[f.hand];
    // The repeated 90 covers an unchanged turn; the steps to -90 and back to 0 would show a stale
    // one.
    for (float degrees : {0.0f, 90.0f, 90.0f, -90.0f, 0.0f}) {
        f.skeleton->bones()[f.arm].rotation = degrees;
        f.skeleton->UpdateWorldTransform();
        float radians = degrees * std::numbers::pi_v<float> / 180;
        // The hand hangs 0.5 below the arm's joint at (0, 1): at 0 degrees it is at (0, 0.5), at
        // 90 degrees at (0.5, 1).
        EXPECT_NEAR(hand.worldX, 0.5f * std::sin(radians), 1e-5f) << degrees;
        EXPECT_NEAR(hand.worldY, 1 - 0.5f * std::cos(radians), 1e-5f) << degrees;
    }
}

TEST(SkeletonAnimation, TheAttachmentThresholdKeepsTheOutgoingKeysThroughTheMix) {
    for (float threshold : {0.0f, 1.0f}) {
        Arm f;
        AnimationState state;
        // The threshold belongs to the entry that will be mixed out, not to the empty animation
        // replacing it.
        state.SetAnimation(1, f.shoot, false)->attachmentThreshold = threshold;
        state.Apply(*f.skeleton);
        ASSERT_NE(f.skeleton->slots()[f.flash].attachment, nullptr);
        state.SetEmptyAnimation(1, 0.5f);
        // A tenth of the way through the mix, and still before shoot's own hide key at 0.1 s, so
        // only the threshold decides whether the flash stays.
        state.Update(0.05f);
        state.Apply(*f.skeleton);
        EXPECT_EQ(f.skeleton->slots()[f.flash].attachment != nullptr, threshold == 1)
            << "threshold " << threshold;
        // Past the 0.5 s mix the track is empty, and the slot falls back to its setup attachment,
        // which is none.
        state.Update(0.5f);
        state.Apply(*f.skeleton);
        EXPECT_EQ(f.skeleton->slots()[f.flash].attachment, nullptr) << "the setup pose after";
    }
}

TEST(SkeletonAnimation, TheComponentAdvancesInScaledTimeAndPosesInTheSameFrame) {
    Runtime runtime;
    Arm f;
    auto* skeleton = CreateObject("Arm")->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonData(f.data);
    int events = 0;
    skeleton->state.onEvent.Add([&](TrackEntry&, const SkeletonEventData&) { ++events; });
    skeleton->state.SetAnimation(0, skeleton->FindAnimation("walk"), true);
    // The component does both Update and Apply within the frame: the arm turns 100 degrees a
    // second, so 1/60 s takes it from -20 to about -18.3.
    runtime.Step();
    // 40 degrees in 0.4 s.
    EXPECT_NEAR(skeleton->skeleton()->bones()[f.arm].rotation, -20 + 100.0f / 60, 1e-3f);
    // 25 frames are 0.417 s, just past the event at 0.4 s.
    runtime.RunFrames(24);
    EXPECT_EQ(events, 1);
    // At normal speed the next 60 frames would pass the event at 1.2 s; at scale 0 the count must
    // not move.
    Time::SetTimeScale(0);
    runtime.RunFrames(60);
    EXPECT_EQ(events, 1);
}
