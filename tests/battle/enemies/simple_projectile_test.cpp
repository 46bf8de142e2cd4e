// The thrown projectile: it hurts only on its way down, breaks on other things of its layers,
// vanishes after its lifetime and can be shot down.
#include <gtest/gtest.h>

#include "battle/enemies/combat_scene.h"
#include "engine/anim/flipbook.h"
#include "engine/physics/physics2d.h"

using namespace lastwall;
using namespace lastwall::testing;

namespace {

// A rock out of the pool at `at`, floating (no gravity), launched on the next frame.
SimpleProjectile* Launch(CombatScene& scene, engine::Vec2 at, float newDamage = 0) {
    // With true the copy is handed out active; the lifetime test asks for an inactive one and
    // switches it on itself.
    engine::GameObject* copy =
        SpawnSystemHelper::GetNextObject(&content::ThrownRockTemplate(), true);
    copy->transform()->SetPosition({at.x, at.y, 0});
    // Without gravity the rock stays where a test puts it, so its height changes by MoveTo and not
    // by falling.
    copy->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    auto* rock = copy->GetComponent<SimpleProjectile>();
    rock->NewDamage = newDamage;
    // The launch height is taken on this frame, so position and damage have to be set before it.
    scene.runtime.Step();
    return rock;
}

// Moves the rock at once and leaves its launch height as it was, so a test can put it above or
// below that height in one step.
void MoveTo(SimpleProjectile* rock, engine::Vec2 at) {
    rock->transform()->SetPosition({at.x, at.y, 0});
}

// True when a debris effect stands within 0.01 of the point. It goes by part of the object's name,
// since a copy's name need not equal its template's.
bool DebrisAt(engine::Vec2 at) {
    for (engine::Flipbook* book : engine::FindObjectsOfType<engine::Flipbook>())
        if (book->gameObject()->name().find("RockDebris") != std::string::npos &&
            (book->transform()->position().xy() - at).Length() < 0.01f)
            return true;
    return false;
}

}  // namespace

// The rock compares its own height with that of its launch: at 19 after a launch from 20 it hurts,
// at 21 it passes through and stays in flight. A hit also uses the rock up and plays the hit sound
// once.
TEST(SimpleProjectile, ItHurtsOnlyBelowItsLaunchHeight) {
    struct Case {
        const char* name;
        // The damage given with the throw; 0 means none was given, and the rock's own 30 is used.
        float newDamage;
        float targetY;  // relative to the launch height
        size_t hits;
        float damage;
    };
    const Case cases[] = {
        {"on the way down", 25, -1, 1, 25},
        {"without a throw's damage: its own 30", 0, -1, 1, 30},
        {"on the way up it passes through", 25, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatScene scene;
        SimpleProjectile* rock = Launch(scene, {0, 20}, c.newDamage);
        // Created after the launch and one unit away from it, so the contact begins with the move
        // and not on the launch frame.
        DamageRecorder* target = scene.Target({0, 20 + c.targetY});
        MoveTo(rock, {0, 20 + c.targetY});
        // A few frames let the physics notice the moved rock and report the contact.
        scene.runtime.RunFrames(3);
        // Fatal, because the first damage is read below and an empty list has none.
        ASSERT_EQ(target->damages.size(), c.hits);
        EXPECT_EQ(rock->gameObject()->activeSelf(), c.hits == 0);
        if (c.hits) {
            EXPECT_FLOAT_EQ(target->damages[0], c.damage);
            EXPECT_EQ(CombatScene::Played("projectile_hit"), 1);
        }
    }
}

// The first launch is from 10, the second from 20, and the target stands at 15. A launch height
// left over from the first life would make 15 count as the way up, and the target would not be
// hurt.
TEST(SimpleProjectile, AReusedCopyTakesItsLaunchHeightAnew) {
    CombatScene scene;
    SimpleProjectile* rock = Launch(scene, {0, 10});
    rock->DestroyProjectile();
    // The same copy comes back (the only one handed out so far) and is launched lower.
    engine::GameObject* again = nullptr;
    // The pool may hand out other copies first, so it is asked up to six times until the wanted
    // one returns.
    for (int i = 0; i < 6 && again != rock->gameObject(); ++i)
        again = SpawnSystemHelper::GetNextObject(&content::ThrownRockTemplate(), true);
    ASSERT_EQ(again, rock->gameObject());
    MoveTo(rock, {0, 20});
    rock->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    // The relaunch frame. The move to 20 has to come before it, or the rock would take another
    // height as its launch.
    scene.runtime.Step();
    DamageRecorder* target = scene.Target({0, 15});
    MoveTo(rock, {0, 15});
    scene.runtime.RunFrames(3);
    EXPECT_EQ(target->damages.size(), 1u) << "15 is below this launch's 20";
}

// Three ways to end without a target: the lifetime running out, a lifetime of 0, and the ground.
// All three leave debris, but the break sound belongs to the contact with the ground.
TEST(SimpleProjectile, ItBreaksOnTheGroundAndVanishesAfterItsLifetime) {
    struct Case {
        const char* name;
        float lifetime;
        bool ground;
        // Values above 1 s also mark the case that checks the rock shortly before its end: still
        // there after 2.95 s, gone 0.1 s later.
        float breaksWithin;
        int breakSounds;
    };
    const Case cases[] = {
        {"touching nothing: gone after 3 s without a sound", 3, false, 3.05f, 0},
        {"a lifetime of 0 breaks it on its next frame", 0, false, 0.05f, 0},
        {"on the ground, with its sound", 3, true, 0.1f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatScene scene;
        // Taken inactive so that lifetime and position are in place before the copy becomes active
        // and its time starts.
        engine::GameObject* copy =
            SpawnSystemHelper::GetNextObject(&content::ThrownRockTemplate(), false);
        auto* rock = copy->GetComponent<SimpleProjectile>();
        rock->timeToLive = c.lifetime;
        // Height 0 puts the rock on the ground; 20 is far enough above it to touch nothing.
        copy->transform()->SetPosition({3, c.ground ? 0.0f : 20.0f, 0});
        copy->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        copy->SetActive(true);
        if (c.breaksWithin > 1) {
            scene.RunSeconds(c.breaksWithin - 0.1f);
            EXPECT_TRUE(copy->activeSelf());
        }
        // Read before the rock breaks; without gravity it does not move, so the debris is expected
        // at this very point.
        const engine::Vec2 at = copy->transform()->position().xy();
        scene.RunSeconds(c.breaksWithin > 1 ? 0.1f : c.breaksWithin);
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_TRUE(DebrisAt(at)) << "its break effect where it was";
        EXPECT_EQ(CombatScene::Played("projectile_break"), c.breakSounds);
    }
}

// Two rocks are put on the same spot. With one owner both survive; with different owners at least
// one breaks.
TEST(SimpleProjectile, ProjectilesOfOneLauncherIgnoreEachOther) {
    struct Case {
        const char* name;
        bool sameOwner;
    };
    for (const Case& c : {Case{"two enemy throws", true}, Case{"different launchers", false}}) {
        SCOPED_TRACE(c.name);
        CombatScene scene;
        SimpleProjectile* a = Launch(scene, {0, 20});
        SimpleProjectile* b = Launch(scene, {4, 20});
        // The enemy layer is added to what the rocks react to, because the rocks themselves lie on
        // it. Without this they would ignore each other whoever threw them.
        for (SimpleProjectile* rock : {a, b})
            rock->LayerCollision |= battle_layers::Mask(battle_layers::kEnemy);
        // The ground serves as some other object here; all that matters is that the two owners
        // differ.
        if (!c.sameOwner) b->Owner = scene.ground;
        MoveTo(b, {0, 20});
        scene.runtime.RunFrames(3);
        EXPECT_EQ(a->gameObject()->activeSelf() && b->gameObject()->activeSelf(), c.sameOwner);
    }
}

// Finds the rock with a ray on the enemy layer, as a shot would, and hands the damage to whatever
// damage interface the hit object has. The rock breaks with its sound and the fortress keeps its
// 1000.
TEST(SimpleProjectile, AShotBringsItDownWithoutDamage) {
    CombatScene scene;
    SimpleProjectile* rock = Launch(scene, {0, 20}, 30);
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(
        {-5, 20}, {1, 0}, 20, battle_layers::Mask(battle_layers::kEnemy));
    ASSERT_TRUE(hit);
    // Makes sure the ray met the rock and not something else on that layer before damage is dealt.
    ASSERT_EQ(hit.gameObject(), rock->gameObject());
    hit.gameObject()->GetComponent<ICanTakeDamage>()->TakeDamage(
        50, {}, hit.point, nullptr, BODYPART::NONE, nullptr, WEAPON_EFFECT::NONE);
    EXPECT_FALSE(rock->gameObject()->activeSelf());
    EXPECT_EQ(CombatScene::Played("projectile_break"), 1);
    EXPECT_FLOAT_EQ(scene.fortress->currentHealth, 1000);
}

// The contact begins above the launch height, where it must do nothing, and lasts while the rock
// comes down. The rock therefore has to check the height again during a contact and not just when
// it begins.
TEST(SimpleProjectile, InsideATargetItHurtsOnceItHasComeDown) {
    CombatScene scene;
    SimpleProjectile* rock = Launch(scene, {0, 20}, 12);
    // Four high around 21, the target reaches from 19 to 23, so both 21 and 19.5 lie inside it.
    DamageRecorder* target = scene.Target({0, 21}, {2, 4});
    MoveTo(rock, {0, 21});
    scene.runtime.RunFrames(3);
    EXPECT_TRUE(target->damages.empty()) << "above its launch height";
    MoveTo(rock, {0, 19.5f});  // still inside: the lasting contact hurts
    scene.runtime.RunFrames(3);
    ASSERT_EQ(target->damages.size(), 1u);
    EXPECT_FLOAT_EQ(target->damages[0], 12);
}

// A stopped rock does not age: after 4 s of standstill it is still there, and once released it is
// gone within 3.1 s.
TEST(SimpleProjectile, TheBattleStopsAndReleasesIt) {
    CombatScene scene;
    SimpleProjectile* rock = Launch(scene, {0, 20});
    const auto& listeners = scene.manager->listeners;
    // The rock is told of stops through the manager's list, so being on it comes before the direct
    // calls below.
    ASSERT_NE(std::find(listeners.begin(), listeners.end(), rock), listeners.end());
    rock->IOnStopMovingOn();
    scene.RunSeconds(4);
    EXPECT_TRUE(rock->gameObject()->activeSelf()) << "its lifetime waits while it is stopped";
    rock->IOnStopMovingOff();
    scene.RunSeconds(3.1f);
    EXPECT_FALSE(rock->gameObject()->activeSelf());
}
