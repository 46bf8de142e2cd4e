#include "engine/anim/skeleton_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
struct Fixture {
    SkeletonData data{"zombie"};
    const SkeletonAnimationClip* attack;
    const SkeletonAnimationClip* walk;
    const SkeletonEventData* hit;
    Fixture() {
        hit = data.AddEvent("attack");
        auto& a = data.AddAnimation("attack", 1.0f);
        a.events.push_back({0.5f, hit});
        attack = &a;
        auto& w = data.AddAnimation("walk", 0.8f);
        w.events.push_back({0.4f, hit});
        walk = &w;
    }
};
}  // namespace

TEST(SkeletonAnimation, OneShotFiresItsEventOnceAndCompletes) {
    Fixture f;
    AnimationState state;
    std::vector<std::string> seen;
    state.onEvent = [&](TrackEntry& e, const SkeletonEventData& ev) {
        seen.push_back(e.animationName() + ":" + ev.name);
    };
    state.onComplete = [&](TrackEntry& e) { seen.push_back(e.animationName() + " complete"); };
    TrackEntry* entry = state.SetAnimation(1, f.attack, false);
    for (int i = 0; i < 30; ++i) state.Update(0.05f);
    EXPECT_EQ(seen, (std::vector<std::string>{"attack:attack", "attack complete"}));
    EXPECT_EQ(state.GetCurrent(1), entry);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST(SkeletonAnimation, LoopsFireEveryCycle) {
    Fixture f;
    AnimationState state;
    int events = 0;
    state.onEvent = [&](TrackEntry&, const SkeletonEventData&) { ++events; };
    state.SetAnimation(0, f.walk, true);
    for (int i = 0; i < 40; ++i) state.Update(0.06f);  // 2.4 s: three cycles of 0.8 s
    EXPECT_EQ(events, 3);
}

TEST(SkeletonAnimation, AQueuedEmptyAnimationStartsAtTheEndLessItsMixThenClearsTheTrack) {
    Fixture f;
    AnimationState state;
    state.SetAnimation(1, f.attack, false);
    TrackEntry* empty = state.AddEmptyAnimation(1, 0.2f, 0);
    state.Update(0.7f);
    EXPECT_EQ(state.GetCurrent(1)->animation, f.attack);
    state.Update(0.15f);  // 0.85 >= 1.0 - 0.2
    EXPECT_EQ(state.GetCurrent(1), empty);
    state.Update(0.25f);
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    state.SetAnimation(2, f.walk, true);
    state.ClearTrack(2);
    EXPECT_EQ(state.GetCurrent(2), nullptr);
}
