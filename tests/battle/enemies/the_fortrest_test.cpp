// The fortress wall: its health from the upgrade keys, hits, the fall, the continue and the
// damage pictures.
#include <gtest/gtest.h>

#include "battle/enemies/the_fortrest.h"
#include "battle/enemies/upgrade_wall.h"
#include "battle/ui/ui_ui.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "support/battle_scene.h"

using namespace lastwall;
using lastwall::testing::BattleScene;

namespace {
// Strikes the wall directly with neutral positions and no sender, so that the damage is the one
// thing that varies between hits.
void Hit(TheFortrest& wall, float damage) {
    wall.TakeDamage(damage, {}, {}, nullptr, BODYPART::BODY, nullptr, WEAPON_EFFECT::NONE);
}
}  // namespace

// With four sprites the 900 health falls into three bands of 300, and the last sprite is kept for
// a wall without health. 601 has lost 299 and shows sprite 0, 599 has lost 301 and shows 1, 299
// has lost 601 and shows 2. A health below 0 stays on the last sprite, and one sprite or a maximum
// of 0 gives index 0.
TEST(TheFortrest, TheDamagePictureFollowsTheHealthLeft) {
    struct Case {
        float health, max;
        int sprites, index;
    };
    for (const Case& c :
         {Case{900, 900, 4, 0}, Case{601, 900, 4, 0}, Case{599, 900, 4, 1}, Case{299, 900, 4, 2},
          Case{0, 900, 4, 3}, Case{-50, 900, 4, 3}, Case{10, 900, 1, 0}, Case{10, 0, 3, 0}}) {
        SCOPED_TRACE(::testing::Message()
                     << c.health << " of " << c.max << ", " << c.sprites << " sprites");
        EXPECT_EQ(TheFortrest::StateSpriteIndex(c.health, c.max, c.sprites), c.index);
    }
}

// The health key alone decides the maximum, and a missing or non-positive value gives 1000. The
// upgrade key sets the step and does not change the health; a step past the end reads as -1.
TEST(TheFortrest, ItsHealthComesFromTheUpgradeKeys) {
    struct Case {
        const char* name;
        int upgrade;  // -1: key absent
        // As -1 stands for a missing key, the negative case uses -5.
        int health;   // -1: key absent
        float wantHealth;
        int wantUpgrade;
    };
    for (const Case& c :
         {Case{"no keys", -1, -1, 1000, 0}, Case{"a stored health", 1, 1500, 1500, 1},
          Case{"an upgrade past the steps", 3, -1, 1000, -1}, Case{"a health of 0", -1, 0, 1000, 0},
          Case{"a negative health", -1, -5, 1000, 0}}) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // The keys are written by the function given to the scene, so that they exist when the
        // wall reads them.
        BattleScene scene([&] {
            if (c.upgrade >= 0) engine::Prefs::SetInt("UpgradeWall", c.upgrade);
            if (c.health != -1) engine::Prefs::SetInt("UpgradeWallHealth", c.health);
        });
        auto* wall = engine::FindObjectOfType<TheFortrest>();
        EXPECT_FLOAT_EQ(wall->maxHealth, c.wantHealth);
        EXPECT_FLOAT_EQ(wall->currentHealth, c.wantHealth);
        EXPECT_EQ(wall->upgradeWallParameter->CurrentUpgrade(), c.wantUpgrade);
        // A missing key is normal and logs nothing; a stored 0 or -5 is reported.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "is not a health"),
                  c.health != -1 && c.health <= 0);
        const std::string full = std::to_string(static_cast<int>(c.wantHealth));
        EXPECT_EQ(scene.menu().uiControl->health->text(), full + "/" + full);
    }
}

// The wall keeps fractions, the profile and the text cut them off, and the bar uses the exact
// share: 300 - 10.5 = 289.5 shows as 289.
TEST(TheFortrest, AHitSubtractsTheExactDamageAndALethalOneFallsOnce) {
    BattleScene scene([] { engine::Prefs::SetInt("UpgradeWallHealth", 300); });
    auto* wall = engine::FindObjectOfType<TheFortrest>();
    Hit(*wall, 10.5f);
    EXPECT_FLOAT_EQ(wall->currentHealth, 289.5f);
    EXPECT_EQ(PlayerProfile::healthFortrest, 289);
    EXPECT_EQ(scene.menu().uiControl->health->text(), "289/300");
    EXPECT_FLOAT_EQ(scene.menu().uiControl->healthValue, 289.5f / 300);

    Hit(*wall, 500);
    // If it counted, the health would be -710.5 and the game over would be booked twice.
    Hit(*wall, 500);  // fallen: ignored
    EXPECT_FLOAT_EQ(wall->currentHealth, -210.5f);
    EXPECT_FALSE(wall->canTakeDamage);
    EXPECT_EQ(PlayerProfile::countGameOver, 1);
    EXPECT_EQ(wall->fortrestSprite->sprite, wall->stateFortrestSprites.back());
}

// A continue sets the health to a share of the maximum and does not add to it: 50 percent of 1000
// is 500. It also makes a fallen wall able to take damage again once the shield is over.
TEST(TheFortrest, AContinueSetsTheShareOfTheMaximumAndShieldsTheWallForThreeSeconds) {
    BattleScene scene;
    auto* wall = engine::FindObjectOfType<TheFortrest>();
    Hit(*wall, 1000);
    wall->AddHealthPercent(50);
    EXPECT_FLOAT_EQ(wall->currentHealth, 500);
    EXPECT_EQ(wall->fortrestSprite->sprite, wall->stateFortrestSprites[1]);
    // 2.9 s is still inside the shield of 3 s; the 0.2 s further down lead past its end.
    scene.RunSeconds(2.9f);
    Hit(*wall, 100);
    EXPECT_FLOAT_EQ(wall->currentHealth, 500);
    scene.RunSeconds(0.2f);
    Hit(*wall, 100);
    EXPECT_FLOAT_EQ(wall->currentHealth, 400);

    // 30 percent of 1000 is 300, so the 400 left by the last hit goes down.
    wall->AddHealthPercent(30);  // lowers a health above the share
    EXPECT_FLOAT_EQ(wall->currentHealth, 300);
}
