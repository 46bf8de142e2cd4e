// Enemies of the real templates and unit rows in the defence scene, brought in by the waves: what
// the continue offer's pause does to their delayed steps, their health bars, their walk loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "battle/enemies/health_bar_enemy_new.h"
#include "battle/enemies/the_fortrest.h"
#include "battle/hero/unit_model.h"
#include "battle/waves/wave_scene.h"
#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"

using namespace lastwall;
using lastwall::testing::Group;
using lastwall::testing::Wave;
using lastwall::testing::WaveScene;

namespace {

SmartEnemyGrounded* FirstSpawned(WaveScene& scene) {
    const auto& spawned = scene.waves().listEnemySpawned;
    return spawned.empty() ? nullptr : spawned.front()->GetComponent<SmartEnemyGrounded>();
}

// Runs until the waves have brought `count` enemies onto the field.
void RunUntilSpawned(WaveScene& scene, int count) {
    ASSERT_TRUE(scene.battle.runtime().RunUntil(
        [&] { return static_cast<int>(scene.waves().listEnemySpawned.size()) >= count; }, 60));
}

bool Shown(const HealthBarEnemyNew& bar) {
    return bar.gameObject()->activeInHierarchy() && bar.barImage && bar.barImage->color.a > 0;
}

}  // namespace

// A step of an enemy that comes due while the continue offer holds the battle takes effect when
// the offer ends: the miner's rise, and the reset of a life that begins during the offer.
TEST(EnemyBattle, ADelayedStepThatFallsInTheContinueOfferRunsWhenItEnds) {
    for (bool lifeInTheOffer : {false, true}) {
        SCOPED_TRACE(lifeInTheOffer ? "a walker whose life begins in the offer"
                                    : "a miner coming up");
        WaveScene scene({Wave({Group(PlayerProfile::minerId, 1)}, 1, 1)});
        SmartEnemyGrounded* enemy = nullptr;
        if (lifeInTheOffer) {
            scene.battle.battle().PreGameOver();
            enemy = engine::Instantiate(content::EnemyTemplate(0), engine::Vec3{4, -3, 0},
                                        engine::Quat::Identity())
                        ->GetComponent<SmartEnemyGrounded>();
            scene.battle.runtime().Step();  // its first frame resets it
        } else {
            RunUntilSpawned(scene, 1);
            enemy = FirstSpawned(scene);
            ASSERT_EQ(enemy->enemyState, ENEMYSTATE::SPAWNING);
            scene.battle.battle().PreGameOver();
        }
        ASSERT_EQ(scene.battle.battle().State(), GameState::Pause);
        const float heldAt = enemy->transform()->position().x;
        scene.RunSeconds(4);  // the miner's rise has come due
        EXPECT_FALSE(enemy->isPlaying);
        EXPECT_FLOAT_EQ(enemy->transform()->position().x, heldAt) << "the offer holds it";
        scene.battle.battle().AddHealth(50);
        scene.RunSeconds(3);
        EXPECT_EQ(enemy->enemyState, ENEMYSTATE::WALK);
        EXPECT_LT(enemy->transform()->position().x, heldAt - 0.5f) << "it walks on";
    }
}

TEST(EnemyBattle, EveryEnemyHasItsOwnHealthBarFromItsSpawnToItsDeath) {
    // More unhit enemies than the scene's 24 bars.
    WaveScene scene({Wave({Group(6, 30)}, 1, 3)});
    RunUntilSpawned(scene, 30);
    scene.RunSeconds(0.2f);
    std::vector<SmartEnemyGrounded*> throwers;
    for (const auto& copy : scene.waves().listEnemySpawned)
        throwers.push_back(copy->GetComponent<SmartEnemyGrounded>());
    const auto eachHasItsOwn = [&] {
        std::set<HealthBarEnemyNew*> bars;
        for (SmartEnemyGrounded* enemy : throwers) {
            if (enemy->enemyState == ENEMYSTATE::DEATH) continue;
            ASSERT_NE(enemy->healthBar, nullptr) << enemy->setNum;
            EXPECT_EQ(enemy->healthBar->transform()->parent(), enemy->transform()) << enemy->setNum;
            EXPECT_TRUE(bars.insert(enemy->healthBar).second) << enemy->setNum << " shares a bar";
        }
    };
    eachHasItsOwn();
    const auto shownOver = [] {
        std::vector<engine::Transform*> over;
        for (HealthBarEnemyNew* bar : engine::FindObjectsOfType<HealthBarEnemyNew>())
            if (Shown(*bar)) over.push_back(bar->transform()->parent());
        return over;
    };
    EXPECT_TRUE(shownOver().empty()) << "no bar shows before a hit";

    SmartEnemyGrounded* first = throwers.front();
    first->TakeDamage(20, {0, 0}, first->transform()->position().xy(), nullptr, BODYPART::BODY,
                      nullptr, WEAPON_EFFECT::NONE);
    EXPECT_EQ(shownOver(), std::vector<engine::Transform*>{first->transform()});
    SmartEnemyGrounded* last = throwers.back();
    last->TakeDamage(1e6f, {0, 0}, last->transform()->position().xy(), nullptr, BODYPART::BODY,
                     nullptr, WEAPON_EFFECT::NONE);
    EXPECT_EQ(shownOver(), std::vector<engine::Transform*>{first->transform()})
        << "another's death leaves the first one's bar";
    eachHasItsOwn();
}

TEST(EnemyBattle, EachKindsWalkLoopRunsAtItsRowsWalkSpeed) {
    std::vector<EnemySpawn> groups;
    for (int id = 0; id < content::kEnemyKinds; ++id) groups.push_back(Group(id, 1));
    WaveScene scene({Wave(groups, 1, 1)});
    RunUntilSpawned(scene, content::kEnemyKinds);
    scene.RunSeconds(3);  // the miner has come up
    for (const auto& copy : scene.waves().listEnemySpawned) {
        auto* enemy = copy->GetComponent<SmartEnemyGrounded>();
        SCOPED_TRACE(enemy->unitId);
        ASSERT_EQ(enemy->model->state, UnitBodyState::Walking);
        const engine::TrackEntry* loop =
            copy->GetComponent<engine::SkeletonAnimation>()->state.GetCurrent(0);
        ASSERT_NE(loop, nullptr);
        EXPECT_EQ(loop->animationName(), "go");
        EXPECT_FLOAT_EQ(
            loop->timeScale,
            scene.setup->unitsInfoList.at(static_cast<size_t>(enemy->unitId)).walkSpeed);
    }
}

// The wall shakes at every blow; its body stays where it stands, so the enemies striking it stay
// outside it, in front of the hero's gun.
TEST(EnemyBattle, EnemiesStrikingTheWallStayOutsideIt) {
    WaveScene scene({Wave({Group(0, 3), Group(1, 3), Group(2, 2)}, 1, 1)});
    RunUntilSpawned(scene, 8);
    auto* wall = engine::FindObjectOfType<TheFortrest>();
    wall->currentHealth = 1e6f;  // it never falls
    const float face = wall->GetComponent<engine::BoxCollider2D>()->bounds().max().x;
    for (auto* enemy : WaveScene::Alive())
        enemy->transform()->SetPosition({face + 2, enemy->transform()->position().y, 0});
    int blows = 0;
    float deepest = 0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        const float before = wall->currentHealth;
        scene.battle.runtime().Step();
        blows += wall->currentHealth < before;
        for (auto* enemy : WaveScene::Alive()) {
            const engine::Bounds body = enemy->GetComponent<engine::BoxCollider2D>()->bounds();
            deepest = std::max(deepest, face - (body.center.x - body.extents.x));
        }
    }
    EXPECT_GT(blows, 20);
    EXPECT_LT(deepest, 0.05f) << "how far a body got into the wall";
}
