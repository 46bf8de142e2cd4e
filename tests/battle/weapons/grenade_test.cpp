// Thrown bombs and air strikes on the enemy strip: the blast's falloff, the status effect of each
// bomb kind, a bomb that comes to rest, and the rockets that hit every enemy.
#include <gtest/gtest.h>

#include "battle/enemies/combat_scene.h"
#include "battle/weapons/coin_booster_buttons.h"
#include "battle/weapons/grenade.h"
#include "battle/weapons/rocket_manager.h"
#include "content/templates/boosters.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/physics/collider2d.h"
#include "support/log_capture.h"

namespace lastwall {
namespace {

struct Bombs : ::testing::Test, testing::CombatScene {
    Bombs() {
        BoosterData booster;
        booster.radius = 3;
        booster.damageUpParam = 1;
        booster.damageCurveStartVal = 100;
        booster.durationCurveStartVal = 2;
        booster.damagePerTimeCurveStartVal = 7;
        booster.damageRateCurveStartVal = 0.5f;
        // The bombs here set no booster index, so they read this one row. The player's list needs
        // an entry to match it.
        PlayerProfile::boostersList = {booster};
        PlayerProfile::gameData->playerBoosters.resize(1);
    }

    // A still bomb thrown at `at` (no body): it bursts once moved below its burst height.
    Grenade* Bomb(EffectType type, engine::Vec2 at, int layer) {
        engine::GameObject* go = engine::CreateObject("Bomb");
        // The object stays off until the kind and the target layers are set, so the bomb's first
        // active frame already sees them.
        go->SetActive(false);
        // Starting 2 above the target keeps the bomb over its burst height, so the frame below
        // reads the parameters without setting it off.
        go->transform()->SetPosition({at.x, at.y + 2, 0});
        auto* bomb = go->AddComponent<Grenade>();
        bomb->_effectType = type;
        bomb->targetLayer = battle_layers::Mask(layer);
        go->SetActive(true);
        runtime.Step();  // first frame and physics step: the parameters
        return bomb;
    }
    void Drop(Grenade* bomb, engine::Vec2 at) {
        // The bomb jumps straight to the burst point, and the blast happens within this one frame.
        bomb->transform()->SetPosition({at.x, at.y, 0});
        runtime.Step();
    }
};

TEST_F(Bombs, DamageFallsOffToAQuarterAtTheEdge) {
    testing::LogCapture log;
    Grenade* bomb = Bomb(EffectType::EXPLODE, {0, 2}, battle_layers::kWall);
    // Centre, half the radius, and past the edge with the collider reaching in.
    testing::DamageRecorder* targets[] = {Target({0, 2}), Target({1.5f, 2}), Target({3.4f, 2})};
    Drop(bomb, {0, 2});
    // Damage falls in a straight line from 100 to a quarter at radius 3. At 1.5 that is 100 * (1 -
    // 0.75 * 0.5) = 62.5. The target at 3.4 is past the edge and is held at 25, not carried below
    // it.
    const float expected[] = {100, 62.5f, 25};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(targets[i]->damages.size(), 1u) << i;
        EXPECT_FLOAT_EQ(targets[i]->damages[0], expected[i]) << i;
    }
    EXPECT_FALSE(bomb->gameObject()->activeSelf()) << "back to the pool";
    EXPECT_EQ(log.Count("GGGGGGGGGG Granade radius = 3   damage = 100"), 1);
}

TEST_F(Bombs, EachKindPutsItsEffectOnTheEnemies) {
    struct Case {
        EffectType type;
        ENEMYEFFECT effect;
    } cases[] = {{EffectType::EXPLODE, ENEMYEFFECT::NONE},
                 {EffectType::FLASH, ENEMYEFFECT::SHOKING},
                 {EffectType::BURNING, ENEMYEFFECT::BURNING},
                 {EffectType::FREEZE, ENEMYEFFECT::FREEZE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        SmartEnemyGrounded* enemy = Spawn(0, 2);
        // Plenty of health keeps the enemy alive through the blast, so its effect can still be
        // read afterwards.
        enemy->currentHealth = 10000;
        Grenade* bomb = Bomb(c.type, {2, 1}, battle_layers::kEnemy);
        Drop(bomb, {2, 1});
        EXPECT_EQ(enemy->enemyEffect, c.effect);
        EXPECT_LT(enemy->currentHealth, 10000);
        // Switched off so that the next case's bomb, thrown at the same spot, meets only its own
        // enemy.
        enemy->gameObject()->SetActive(false);
    }
}

TEST_F(Bombs, AFreezeBombShowsTheFrozenAndTheShockEffectUntilItsTimeOrTheEnemysDeath) {
    // The freeze bomb shows two effects on each enemy, so both are preloaded with a copy for each
    // of the two.
    for (EffectType type : {EffectType::FREEZE, EffectType::FLASH})
        SpawnSystemHelper::PreloadObject(&content::HitEffectTemplate(type), 2);
    // Names are matched by part, so "FX" counts both effects at once while "FrozenFX" and
    // "ShokingFX" count one each.
    const auto shown = [](Enemy* enemy, const char* name) {
        int count = 0;
        for (engine::Transform* child : enemy->transform()->children())
            count += child->gameObject()->activeInHierarchy() &&
                     child->gameObject()->name().find(name) != std::string::npos;
        return count;
    };
    SmartEnemyGrounded* lasting = Spawn(0, 2);
    SmartEnemyGrounded* dying = Spawn(0, 2.5f);
    for (Enemy* enemy : {static_cast<Enemy*>(lasting), static_cast<Enemy*>(dying)})
        enemy->currentHealth = 10000;
    Grenade* bomb = Bomb(EffectType::FREEZE, {2, 1}, battle_layers::kEnemy);
    bomb->frozenFX = &content::HitEffectTemplate(EffectType::FREEZE);
    bomb->shokingFX = &content::HitEffectTemplate(EffectType::FLASH);
    Drop(bomb, {2, 1});
    for (Enemy* enemy : {static_cast<Enemy*>(lasting), static_cast<Enemy*>(dying)}) {
        EXPECT_EQ(shown(enemy, "FrozenFX"), 1);
        // Both effects are shown, but the enemy's state is the freeze alone.
        EXPECT_EQ(shown(enemy, "ShokingFX"), 1);
        EXPECT_EQ(enemy->enemyEffect, ENEMYEFFECT::FREEZE);
    }
    // 20000 is more than the 10000 health set above, so one hit kills whatever the blast left.
    dying->TakeDamage(20000, {0, 0}, {0, 0}, nullptr, BODYPART::NONE, nullptr, WEAPON_EFFECT::NONE);
    runtime.RunFrames(2);
    EXPECT_EQ(shown(dying, "FX"), 0) << "a dead enemy keeps nothing for its next life";
    EXPECT_EQ(shown(lasting, "FrozenFX"), 1);
    // Together with the 2 frames already run this is just over 2 s, so the effects must be gone by
    // now.
    runtime.RunFrames(2 * 60);  // the booster's 2 s
    EXPECT_EQ(shown(lasting, "FX"), 0);
}

TEST_F(Bombs, ABurningBombSetsTheFireTicksOfItsBooster) {
    SmartEnemyGrounded* enemy = Spawn(0, 2);
    enemy->currentHealth = 10000;
    Drop(Bomb(EffectType::BURNING, {2, 1}, battle_layers::kEnemy), {2, 1});
    // The tick damage and the tick interval are the booster's 7 and 0.5 s, not values of the
    // enemy.
    EXPECT_FLOAT_EQ(enemy->damageBurningPerRate, 7);
    EXPECT_FLOAT_EQ(enemy->rate4damageBurningPerRate, 0.5f);
    // Health is noted after the blast, so any further loss must come from the fire.
    const float afterBlast = enemy->currentHealth;
    RunSeconds(2.2f);  // the fire's 2 s
    EXPECT_LT(enemy->currentHealth, afterBlast);
    EXPECT_NE(enemy->enemyEffect, ENEMYEFFECT::BURNING) << "burnt out after its duration";
}

TEST_F(Bombs, ARadiusOfZeroOrLessReadsOne) {
    for (int radius : {0, -2}) {
        testing::LogCapture log;
        // The radius has to change before the bomb is made, because the bomb reads it in its first
        // frame.
        PlayerProfile::boostersList[0].radius = radius;
        testing::DamageRecorder* near = Target({0.5f, 2}, {0.2f, 0.2f});
        // 2.5 lies inside the fixture's usual radius of 3 but outside 1. The small colliders keep
        // this target from reaching into the blast.
        testing::DamageRecorder* far = Target({2.5f, 2}, {0.2f, 0.2f});
        Grenade* bomb = Bomb(EffectType::EXPLODE, {0, 2}, battle_layers::kWall);
        Drop(bomb, {0, 2});
        EXPECT_EQ(near->damages.size(), 1u);
        EXPECT_TRUE(far->damages.empty());
        EXPECT_EQ(log.Count("reads 1"), 1);
        near->gameObject()->SetActive(false);
        far->gameObject()->SetActive(false);
    }
}

TEST_F(Bombs, AnEffectBombHurtsWhatIsNoEnemy) {
    for (EffectType type : {EffectType::FLASH, EffectType::BURNING, EffectType::FREEZE}) {
        testing::DamageRecorder* target = Target({0, 2});
        Drop(Bomb(type, {0, 2}, battle_layers::kWall), {0, 2});
        // The target is no enemy and can take no status effect, but the blast damage still reaches
        // it, once per bomb.
        EXPECT_EQ(target->damages.size(), 1u);
        target->gameObject()->SetActive(false);
    }
}

TEST_F(Bombs, ABombAtRestBurstsFiveSecondsAfterItsThrow) {
    // Thrown at (0, 6) and left there.
    testing::DamageRecorder* target = Target({0, 6});
    Grenade* bomb = Bomb(EffectType::EXPLODE, {0, 4}, battle_layers::kWall);
    // The bomb is never dropped, so only its timer can set it off. The checks at about 4.8 s and
    // 5.1 s stand on both sides of the 5 s.
    RunSeconds(4.8f);
    EXPECT_TRUE(bomb->gameObject()->activeSelf());
    RunSeconds(0.3f);
    EXPECT_FALSE(bomb->gameObject()->activeSelf());
    // It bursts where it rests, at a height of 6, and still does its damage there.
    EXPECT_EQ(target->damages.size(), 1u);
}

TEST_F(Bombs, SixRocketsHitEveryEnemySixTimes) {
    testing::LogCapture log;
    engine::GameObject* area = engine::CreateObject("RocketManager");
    area->transform()->SetPosition({0, 3, 0});
    area->AddComponent<engine::BoxCollider2D>()->SetSize({6, 2});
    auto* rockets = area->AddComponent<RocketManager>();
    rockets->rocket = &content::RocketTemplate();
    // Both enemies stand outside the area, which reaches only from -3 to 3 across and from 2 to 4
    // in height. The area sets where the rockets go, not who is hit.
    std::vector<SmartEnemyGrounded*> enemies = {Spawn(0, -3), Spawn(0, 12)};
    for (SmartEnemyGrounded* enemy : enemies) enemy->currentHealth = 5000;
    rockets->FireSixRocket();
    RunSeconds(1);
    EXPECT_EQ(log.Count("RocketController::TriggerFire"), 6);
    // Six hits of 150 make 900, the same for both enemies however far apart they stand.
    for (SmartEnemyGrounded* enemy : enemies) EXPECT_FLOAT_EQ(enemy->currentHealth, 5000 - 900);
    EXPECT_TRUE(engine::FindObjectsOfType<RocketController>().empty()) << "the rockets are gone";
    RunSeconds(1);
    EXPECT_EQ(engine::GameObject::Find("Blast"), nullptr) << "the explosions are gone once played";
}

// An empty component that lets the test find the copies dropped by AirFire.
struct Mark : engine::Component {};

TEST_F(Bombs, AnAirBombKeepsClearOfTheAreaEdges) {
    // AirFire takes the template by address; being static, it stays valid for as long as any copy
    // or pool may refer to it.
    static const engine::Template marker{"Marker",
                                         [](engine::GameObject& go) { go.AddComponent<Mark>(); }};
    engine::GameObject* area = engine::CreateObject("RocketManager");
    area->transform()->SetPosition({1, 2, 0});
    area->AddComponent<engine::BoxCollider2D>()->SetSize({5, 3});
    auto* rockets = area->AddComponent<RocketManager>();
    // The margins of 1.5 and 1 shrink the area on every side, to 0 to 2 across and 1.5 to 2.5 in
    // height. The places are random, so many are drawn.
    for (int i = 0; i < 200; ++i) rockets->AirFire(&marker, 1.5f, 1);
    // The area runs from -1.5 to 3.5 and from 0.5 to 3.5.
    const auto marks = engine::FindObjectsOfType<Mark>();
    ASSERT_EQ(marks.size(), 200u);
    // The start values lie far outside the area, so the first mark replaces all four.
    float lowX = 99, highX = -99, lowY = 99, highY = -99;
    for (Mark* mark : marks) {
        const engine::Vec3 at = mark->transform()->position();
        lowX = std::min(lowX, at.x), highX = std::max(highX, at.x);
        lowY = std::min(lowY, at.y), highY = std::max(highY, at.y);
    }
    EXPECT_GE(lowX, 0);
    EXPECT_LE(highX, 2);
    EXPECT_GE(lowY, 1.5f);
    EXPECT_LE(highY, 2.5f);
    // If the places are spread evenly, the chance that all 200 miss the lowest tenth of the strip
    // is 0.9 to the power of 200, practically none. A larger margin than asked for would fail
    // here.
    EXPECT_LT(lowX, 0.2f) << "the margins are all that is kept clear";
    EXPECT_GT(highY, 2.3f);
}

TEST_F(Bombs, CoinButtonsTakeThePriceOnlyWhenTheCoinsCoverIt) {
    struct Case {
        // At 49 coins, one short of the price, the button refuses with a sound and takes nothing.
        // Exactly 50 is enough and leaves 0.
        int coins, left, refusals;
    } cases[] = {{49, 49, 1}, {50, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        // Without this the refusal sound of the first case would be counted again in the second.
        engine::Mixer::ClearHistory();
        PlayerProfile::SavedCoins(c.coins);
        auto* grenade = engine::CreateObject("GrenadeBtn")->AddComponent<GrenadeBtn>();
        // The button gets a frame to start before its price is read and it is pressed.
        runtime.Step();
        EXPECT_EQ(grenade->price, 50);
        grenade->ThrowGrenade();
        EXPECT_EQ(PlayerProfile::SavedCoins(), c.left);
        EXPECT_EQ(Played("not_enough_coin"), c.refusals);
    }
}

}  // namespace
}  // namespace lastwall
