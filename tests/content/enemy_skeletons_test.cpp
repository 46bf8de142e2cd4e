// The enemy skeletons in the packaged resource folder: one per kind of the unit table, each
// well formed, with the animations and events the zombie view looks up by name, and art for
// every part.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/anim/skeleton_json.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "support/build_paths.h"

TEST(EnemySkeletons, EveryKindHasItsAnimationsEventsAndArt) {
    engine::Runtime runtime;
    const char* animations[] = {"appearance",     "go",          "idle_stay",
                                "attack_stay",    "damage1",     "die_1.2 (new)",
                                "die_headshot_2", "frozen_idle", "throwing_object",
                                "blinded",        "shoot"};
    const char* events[] = {"eventAttackStart", "eventAttack", "eventShoot", "eventThrow",
                            "eventFootstep"};
    for (int kind = 0; kind <= 6; ++kind) {
        SCOPED_TRACE(kind);
        const std::string path = "Skeletons/zombie" + std::to_string(kind);
        auto data = engine::SkeletonJson::ReadFile(
            (std::filesystem::path(lastwall::testing::ResourceDir()) / (path + ".json")).string());
        ASSERT_FALSE(data->isPlaceholder());
        for (const char* name : animations) EXPECT_NE(data->FindAnimation(name), nullptr) << name;
        for (const char* name : events) EXPECT_NE(data->FindEvent(name), nullptr) << name;
        // The blow lands mid-swing, after the wind-up and before the animation ends.
        const engine::SkeletonAnimationClip* attack = data->FindAnimation("attack_stay");
        ASSERT_NE(attack, nullptr);
        ASSERT_EQ(attack->events.size(), 2u);
        EXPECT_EQ(attack->events[0].event->name, "eventAttackStart");
        EXPECT_GT(attack->events[0].time, 0.3f);
        EXPECT_LT(attack->events[1].time, attack->duration);
        for (int slot = 0; slot < static_cast<int>(data->slots().size()); ++slot) {
            auto attachment =
                data->defaultSkin()->GetAttachment(slot, data->slots()[slot].attachment);
            ASSERT_NE(attachment, nullptr) << data->slots()[slot].name;
            EXPECT_FALSE(attachment->sprite->isPlaceholder()) << data->slots()[slot].name;
        }
    }
}
