// The summoner's call and the item spawner.
#include <gtest/gtest.h>

#include "battle/enemies/combat_scene.h"
#include "battle/enemies/enemy_call_minion.h"
#include "battle/enemies/spawn_item_helper.h"
#include "engine/core/random.h"
#include "support/log_capture.h"

using namespace lastwall;
using namespace lastwall::testing;

namespace {
// Both tests add a helper component to a walker at x = 5, fill in its fields, run a frame and then
// call it directly. The templates build empty objects, so only placing, counting and reuse are
// under test. They are static because the components and the pool are given their addresses.
const engine::Template& Minion() {
    static const engine::Template minion{"Minion", [](engine::GameObject&) {}};
    return minion;
}
}  // namespace

TEST(EnemyCallMinion, AMinionRisesFromTheGroundAheadOrTheCallGivesUp) {
    struct Case {
        const char* name;
        bool ground;
        size_t called;
        int warnings;
    };
    for (const Case& c : {Case{"over the ground", true, 1, 0}, Case{"over a gap", false, 0, 1}}) {
        SCOPED_TRACE(c.name);
        CombatScene scene;
        // With the ground switched off, the search on the ground layer has nothing to find.
        if (!c.ground) scene.ground->SetActive(false);
        SmartEnemyGrounded* enemy = scene.Spawn(0, 5);
        auto* call = enemy->gameObject()->AddComponent<EnemyCallMinion>();
        call->minion = &Minion();
        call->layerAsGround = battle_layers::Mask(battle_layers::kGround);
        scene.runtime.Step();
        // Capturing starts after the setup, so only messages of the call are counted.
        engine::LogCapture log;
        call->CallMinion(false);
        scene.RunSeconds(2);
        ASSERT_EQ(call->listEnemy.size(), c.called);
        // The flag must clear after a failed call as well as after a successful one.
        EXPECT_FALSE(call->isSpawning);
        EXPECT_EQ(log.Count("no ground after 10 tries"), c.warnings);
        if (c.called) {
            const engine::Vec3 at = call->listEnemy[0]->transform()->position();
            EXPECT_NEAR(at.y, 0.1f, 1e-3f);
            EXPECT_LE(at.x, 5 - 1 + 1e-3f) << "ahead, to the left";
            EXPECT_GE(at.x, 5 - 3 - 1e-3f);
            EXPECT_EQ(call->numberEnemyLive(), 1);
        }
    }
}

TEST(SpawnItemHelper, ADeathDropsAnItemAboutHalfTheTimeFromThePool) {
    CombatScene scene;
    static const engine::Template item{"Item", [](engine::GameObject&) {}};
    SpawnSystemHelper::PreloadObject(&item, 2);
    SmartEnemyGrounded* enemy = scene.Spawn(0, 5);
    auto* items = enemy->gameObject()->AddComponent<SpawnItemHelper>();
    items->Items = {&item};
    scene.runtime.Step();
    // The search includes inactive objects, so it also finds the copies resting in the pool.
    const auto copies = [] {
        std::vector<engine::GameObject*> all;
        for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(true))
            if (t->gameObject()->name() == "Item(Clone)") all.push_back(t->gameObject());
        return all;
    };
    // A fixed seed makes the number of drops the same in each run.
    engine::Random::InitState(5);
    int dropped = 0;
    for (int spawn = 0; spawn < 200; ++spawn) {
        items->Spawn();
        for (engine::GameObject* copy : copies()) {
            dropped += copy->activeSelf();
            // Switching the copy off frees it for the next round and keeps one drop from being
            // counted twice.
            copy->SetActive(false);
        }
    }
    // At a chance of a half, 200 calls give about 100 drops; the band leaves 30 either way.
    EXPECT_GT(dropped, 70);
    EXPECT_LT(dropped, 130);
    EXPECT_EQ(copies().size(), 2u) << "nothing piles up";
    // A chance of 1 makes the drop at the death certain, so the count below can be exact.
    items->chanceSpawn = 1;
    Shoot(enemy, 500, Chest(enemy));
    int active = 0;
    for (engine::GameObject* copy : copies()) active += copy->activeSelf();
    EXPECT_EQ(active, 1) << "one item at the death";
}
