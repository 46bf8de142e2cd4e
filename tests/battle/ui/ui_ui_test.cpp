// The battle HUD in the real defence scene: wave markers, the enemy bar's time estimate, the
// wall bar, the hints, the ammunition texts and the clip indicator following the hero.
#include <gtest/gtest.h>

#include "battle/hero/player_controller.h"
#include "battle/ui/hud_scene.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

using namespace lastwall;
using lastwall::testing::HudScene;

namespace {
// The x of each marker the last call placed, from the left of the bar's middle.
std::vector<float> MarkersSince(const UI_UI& hud, int before) {
    // New markers are appended to the panel's children, so the caller notes the child count before
    // placing and this reads from there on, in the order placed.
    std::vector<float> xs;
    for (int i = before; i < hud.attentionPanel->childCount(); ++i)
        xs.push_back(hud.attentionPanel->GetChild(i)
                         ->gameObject()
                         ->GetComponent<engine::RectTransform>()
                         ->anchoredPosition()
                         .x);
    return xs;
}

bool Shown(const engine::GameObject* object) {
    return object && object->activeSelf();
}

// This reads the laid-out rectangle, the width the markers are spread over.
float EnemyBarWidth(const UI_UI& hud) {
    return hud.enemyWavePercentSlider->gameObject()
        ->GetComponent<engine::RectTransform>()
        ->rect()
        .width;
}
}  // namespace

TEST(BattleHud, WaveMarkersStandAtEachWaveEndCountedFromTheRight) {
    struct Case {
        const char* name;
        std::vector<int> waves;
        int total;
        std::vector<float> shares;  // of the bar's width, from its right end
    };
    // A marker's share is the number of enemies up to the wave's end divided by the total less
    // one: 10/29, then (10 + 15)/29. The last wave gets no marker, so a single wave has none. With
    // a total of 1 or 0 that divisor is no longer usable, and the expected shares are plain 1 and
    // 0.
    for (const Case& c :
         {Case{"three waves", {10, 15, 5}, 30, {10.0f / 29, 25.0f / 29}},
          Case{"one wave", {12}, 12, {}}, Case{"a level of one enemy", {1, 0}, 1, {1}},
          Case{"a level of none", {0, 0}, 0, {0}}}) {
        SCOPED_TRACE(c.name);
        HudScene scene;
        UI_UI& hud = scene.hud();
        const float width = EnemyBarWidth(hud);
        // The child count and the log capture both start after the scene is up, so anything the
        // level start placed or logged is left out.
        const int before = hud.attentionPanel->childCount();
        engine::LogCapture log;
        scene.scene.menu().SpawnObjectsOnProgressBar(c.waves, c.total);
        const std::vector<float> xs = MarkersSince(hud, before);
        ASSERT_EQ(xs.size(), c.shares.size());
        // Shares run from the right end: 0 is at +width/2 and 1 at -width/2.
        for (size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i], width / 2 - width * c.shares[i], 0.01f) << "marker " << i;
        EXPECT_EQ(log.Count("SpawnObjectsOnProgressBar::_EnemyVavesCount["),
                  static_cast<int>(c.shares.size()));
    }
}

// Level 100's waves end close together: their marks keep their order and stand at least a mark's
// width apart inside the bar.
TEST(BattleHud, WaveMarkersCloseTogetherStandApartInsideTheBar) {
    HudScene scene;
    UI_UI& hud = scene.hud();
    const float width = EnemyBarWidth(hud);
    const int before = hud.attentionPanel->childCount();
    // The waves add up to 210 and the last has no mark, so 8 waves give 7 marks. The first falls
    // at 12/209 of the width and the next ones only 18/209 apart.
    scene.scene.menu().SpawnObjectsOnProgressBar({12, 18, 18, 18, 18, 18, 18, 90}, 210);
    const std::vector<float> xs = MarkersSince(hud, before);
    ASSERT_EQ(xs.size(), 7u);
    const float mark = hud.attentionPanel->GetChild(before)
                           ->gameObject()
                           ->GetComponent<engine::RectTransform>()
                           ->sizeDelta()
                           .x;
    EXPECT_NEAR(xs[0], width / 2 - width * 12 / 209, 0.01f) << "the first mark where it falls";
    for (size_t i = 1; i < xs.size(); ++i) {
        // Marks are placed from right to left, so each x must be at least a mark's width below the
        // one before; the 0.01 only absorbs rounding.
        EXPECT_LE(xs[i], xs[i - 1] - mark + 0.01f) << "mark " << i << " a width left of the last";
        EXPECT_GE(xs[i], -width / 2 - 0.01f) << "inside the bar";
    }
    // More marks than the bar holds at a width each share it evenly.
    const int many = hud.attentionPanel->childCount();
    // 40 waves of one enemy give 39 marks with 38 gaps between them. Spread over the whole bar,
    // each gap is width/38 and the last mark stands on the left end.
    scene.scene.menu().SpawnObjectsOnProgressBar(std::vector<int>(40, 1), 40);
    const std::vector<float> crowded = MarkersSince(hud, many);
    ASSERT_EQ(crowded.size(), 39u);
    EXPECT_NEAR(crowded.back(), -width / 2, 0.01f);
    EXPECT_NEAR(crowded[1] - crowded[2], width / 38, 0.01f);
}

TEST(BattleHud, TheEnemyBarShowsTheLargerOfKillsAndTheTimeEstimate) {
    HudScene scene;
    UI_UI& hud = scene.hud();
    MenuManager& menu = scene.scene.menu();
    // A wave of 10 enemies over 10 s in a level of 20: the estimate gains 1/20 a second.
    menu.EnemySlider_StartNewWave(10, 10, 20, true);
    scene.scene.RunSeconds(4.5f);
    EXPECT_NEAR(hud.enemySlider_timeBasedProgress, 5.0f / 20, 1e-4f)
        << "one step at once, then 1 a s";
    EXPECT_NEAR(hud.enemyWaveValue, 5.0f / 20, 1e-4f) << "ahead of no kills";
    // 15 kills of 20 are 0.75, above the estimate's 0.25, and the larger one is shown. Even the
    // finished wave's estimate, 10/20, stays below it.
    menu.EnemySlider_UpdateKillBasedProgress(15);
    scene.scene.RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(hud.enemyWaveValue, 0.75f) << "never behind the kills";
    scene.scene.RunSeconds(8);
    EXPECT_GT(hud.enemyWavePercentSlider->value(), 0.7f) << "the bar eases toward it";

    // A second wave while the first one's timer runs: both step the shared estimate.
    HudScene overlap;
    overlap.scene.menu().EnemySlider_StartNewWave(10, 10, 20, true);
    overlap.scene.menu().EnemySlider_StartNewWave(10, 10, 20, true);
    overlap.scene.RunSeconds(1.5f);
    // This field counts enemies, not a share of the level. Each of the two timers has stepped at 0
    // s and 1 s by now, so they add 2 + 2.
    EXPECT_NEAR(overlap.hud().enemySlider_timeKilledProgress, 4, 1e-4f);
}

TEST(BattleHud, TheBattlesPauseHoldsTheEstimate) {
    HudScene scene;
    MenuManager& menu = scene.scene.menu();
    menu.EnemySlider_StartNewWave(10, 10, 20, true);
    scene.scene.RunSeconds(0.5f);
    menu.IPause();
    scene.scene.RunSeconds(3);
    // Without the hold, the steps at 1, 2 and 3 s would have brought the estimate to 4 by now.
    EXPECT_NEAR(scene.hud().enemySlider_timeKilledProgress, 1, 1e-4f) << "the first step only";
    menu.IUnPause(3);
    scene.scene.RunSeconds(0.5f);  // a step at once, the next one a second later
    EXPECT_NEAR(scene.hud().enemySlider_timeKilledProgress, 2, 1e-4f);
}

TEST(BattleHud, AWaveWithoutLengthOrALevelWithoutEnemiesLeavesTheEstimate) {
    // The wave's length and the level's total both act as divisors in the estimate. A zero or
    // negative length, or a total of zero, must leave it at exactly 0; an infinity or NaN would
    // fail the checks below.
    for (auto [duration, total] :
         {std::pair{0.0f, 20}, std::pair{-3.0f, 20}, std::pair{10.0f, 0}}) {
        SCOPED_TRACE(::testing::Message() << duration << " s in a level of " << total);
        HudScene scene;
        scene.scene.menu().EnemySlider_StartNewWave(duration, 10, total, true);
        scene.scene.RunSeconds(3);
        EXPECT_FLOAT_EQ(scene.hud().enemySlider_timeBasedProgress, 0);
        EXPECT_FLOAT_EQ(scene.hud().enemyWaveValue, 0);
    }
}

TEST(BattleHud, TheWallBarShowsItsNumbersAndHoldsItsFill) {
    struct Case {
        float current, maximum;
        const char* text;
        float fill;
    };
    // The text drops the fraction (350.7 shows as 350) and is not limited, so 700/500 is printed
    // as it is. The fill keeps the fraction, 350.7 / 500 = 0.7014, and is held at 1 when the wall
    // has more than its maximum.
    for (const Case& c : {Case{0, 500, "0/500", 0}, Case{350.7f, 500, "350/500", 0.7014f},
                          Case{700, 500, "700/500", 1}}) {
        SCOPED_TRACE(c.text);
        HudScene scene;
        scene.scene.menu().UpdateHealthbar(c.current, c.maximum);
        EXPECT_EQ(scene.hud().health->text(), c.text);
        // The target value is set at once by the call; the slider moves toward it over the
        // following frames and is checked only after 8 s.
        EXPECT_NEAR(scene.hud().healthValue, c.fill, 1e-4f);
        scene.scene.RunSeconds(8);
        EXPECT_NEAR(scene.hud().healthSlider->value(), c.fill, 0.01f) << "eased to it";
    }
}

TEST(BattleHud, TheDebugPanelsAndTheJoystickFollowTheirSettings) {
    // Both values are tried, so a panel that merely keeps its built state fails one of the rounds.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        HudScene scene([&] {
            PlayerProfile::debugManualSpawn(on);
            PlayerProfile::debugButtonsFinishLevel(on);
            PlayerProfile::IsControlByJoystick(on);
        });
        EXPECT_EQ(Shown(scene.hud().buttonsSpawnUnits), on);
        EXPECT_EQ(Shown(scene.hud().ButtonsFinishLevel), on);
        EXPECT_EQ(Shown(scene.hud().joystickObj), on);
    }
}

TEST(BattleHud, WithoutAHeroTheAmmunitionTextKeepsItsLastValueQuietly) {
    HudScene scene;
    // One step with the hero present writes the text that has to survive; the assertion makes sure
    // there is something to keep.
    scene.scene.runtime().Step();
    const std::string shown = scene.hud().bulletTxt->text();
    ASSERT_FALSE(shown.empty());
    engine::LogCapture log;
    scene.scene.battle().Player->gameObject()->SetActive(false);
    scene.scene.RunSeconds(1);
    EXPECT_EQ(scene.hud().bulletTxt->text(), shown);
    // The text is refreshed while the battle runs, so a complaint about the absent hero could
    // repeat every frame; a whole second must pass without one.
    EXPECT_FALSE(log.Contains("UI_UI"));
}

TEST(BattleHud, TheHintsBelongToTheFirstTwoLevels) {
    struct Case {
        int level, passed;
        bool touch, moveAndAim;
    };
    // A hint shows only on the level right after the last one passed: level 1 with none passed,
    // level 2 with one. Replaying level 1 shows none, nor does level 2 with nothing passed, and
    // level 3 has no hint even when it is next.
    for (const Case& c :
         {Case{1, 0, true, false}, Case{2, 1, false, true}, Case{2, 0, false, false},
          Case{1, 1, false, false}, Case{3, 2, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", passed " << c.passed);
        engine::InputTimeline input;
        // Frame 60 is about 1 s in, so the hints are due to go at about 4 s and the 5 s run below
        // leaves a margin.
        input.Tap(60, {900, 300});
        HudScene scene([&] { PlayerProfile::LevelPass(c.passed); }, std::move(input), c.level);
        EXPECT_EQ(Shown(scene.hud().helperTouch), c.touch);
        EXPECT_EQ(Shown(scene.hud().HelperMove_Aim), c.moveAndAim);
        EXPECT_FALSE(Shown(scene.hud().helperGetCoin));
        scene.scene.RunSeconds(5);
        EXPECT_FALSE(Shown(scene.hud().helperTouch)) << "gone 3 s after the first press";
        EXPECT_FALSE(Shown(scene.hud().HelperMove_Aim)) << "gone 3 s after the first press";
    }
}

TEST(BattleHud, TheAmmunitionTextsReadTheHero) {
    struct Case {
        const char* name;
        bool unlimited;
        int inClip, remain, stored, clip;
        const char* bullets;
        const char* clips;  // none: hidden
    };
    // The clip count covers all stored bullets, the loaded ones included: 23 in clips of 10 round
    // up to x3. A clip size of 0 must give x0 instead of a division by zero, and negative counts
    // are shown as 0.
    for (const Case& c : {Case{"unlimited", true, 12, -88, -100, 12, "12/-", nullptr},
                          Case{"23 bullets, a clip of 10", false, 10, 13, 23, 10, "10/13", "x3"},
                          Case{"a clip of no size", false, 0, 5, 5, 0, "0/5", "x0"},
                          Case{"broken counts", false, -1, -4, -7, 10, "0/0", "x0"}}) {
        SCOPED_TRACE(c.name);
        HudScene scene;
        PlayerController* hero = scene.scene.battle().Player;
        ASSERT_NE(hero, nullptr);
        hero->nolimitedBullet = c.unlimited;
        hero->currentBulletInClip = c.inClip;
        hero->currentBulletRemain = c.remain;
        hero->maxBulletClip = c.clip;
        hero->PP_BulletsCount(c.stored);
        // The hero's fields were written directly and no event announced the change, so the clip
        // count is refreshed by hand before the step.
        scene.hud().CheckClipsCount();
        scene.scene.runtime().Step();
        EXPECT_EQ(scene.hud().bulletTxt->text(), c.bullets);
        EXPECT_EQ(Shown(scene.hud().textClipCount->gameObject()), c.clips != nullptr);
        if (c.clips) {
            EXPECT_EQ(scene.hud().textClipCount->text(), c.clips);
        }
    }
}

namespace {
// Loaded icons, then spent ones, of the shown part of the clip indicator: "LLLS" and so on.
std::string Clip(const UI_UI& hud) {
    std::string icons;
    for (size_t i = 0; i < hud.upgradeBulletsGO.size(); ++i) {
        // Icons beyond the weapon's clip are inactive and are skipped, so the string's length is
        // the clip size shown. The object and image lists run in parallel by index.
        if (!hud.upgradeBulletsGO[i]->activeSelf()) continue;
        icons += hud.upgradeBullets[i]->sprite == hud.bulletImageOn ? 'L' : 'S';
    }
    return icons;
}
}  // namespace

TEST(BattleHud, TheClipIndicatorFollowsShotsReloadsSelectionsAndAnEmptyWeapon) {
    HudScene scene([] {
        HudScene::Equip(0, 0);
        HudScene::Equip(1, 1);
    });
    UI_UI& hud = scene.hud();
    scene.scene.RunSeconds(0.1f);
    ASSERT_EQ(hud.upgradeBulletsGO.size(), 100u);
    EXPECT_EQ(Clip(hud), "LLLLLLLLLL") << "the pistol's clip of 10";

    PlayerController* pistol = scene.scene.battle().Player;
    pistol->currentBulletInClip = 7;
    // The event carries the bullets left, one raise for each shot. With 7 left, icons 7, 8 and 9
    // of the ten are spent.
    for (int left : {9, 8, 7}) PlayerController::OnSpendBullet.Raise(left);
    EXPECT_EQ(Clip(hud), "LLLLLLLSSS");
    // The reload event has no argument, so the indicator reads the hero's clip; it has to be full
    // before the raise.
    pistol->currentBulletInClip = 10;
    PlayerController::OnReloadComplite.Raise();
    scene.scene.RunSeconds(0.1f);
    EXPECT_EQ(Clip(hud), "LLLLLLLLLL") << "after the reload";

    SlotBattleGeneric::OnSelectSlot.Raise(1, 1);
    scene.scene.RunSeconds(0.1f);
    // The hero is fetched again because the selection puts another one in hand; the earlier
    // pointer still refers to the pistol's.
    PlayerController* second = scene.scene.battle().Player;
    ASSERT_EQ(second->currentGunType, static_cast<GunType>(1));
    EXPECT_EQ(Clip(hud), "LLLLLL") << "the second weapon's clip of 6";

    second->currentBulletInClip = 0;
    PlayerController::OnEmptyAmmo.Raise(1);
    scene.scene.RunSeconds(0.1f);
    EXPECT_EQ(Clip(hud), "SSSSSS");
}

TEST(BattleHud, AClipLargerThanTheIconsShowsTheIconsThereAreWithOneError) {
    // The clip size is shared by all tests, so it is raised only while the scene is built and put
    // back to 6 straight after. This scene's weapon keeps the 150 it was made with.
    HudScene::clips[1] = 150;
    engine::LogCapture log;
    HudScene scene([] { HudScene::Equip(0, 1); });
    HudScene::clips[1] = 6;
    scene.hud().UpdateClipIndicator();
    scene.hud().UpdateClipIndicator();
    // The 30 stored bullets fill the clip partly.
    const std::string shown = std::string(30, 'L') + std::string(70, 'S');
    EXPECT_EQ(Clip(scene.hud()), shown);
    // The indicator is refreshed twice by hand, yet the error may appear only once, not with each
    // refresh.
    EXPECT_EQ(log.Count("a clip of 150 bullets is larger than the 100 bullet icons"), 1);
    // 120 is a possible count for a clip of 150 but lies past the last of the 100 icons, so it
    // must not be used as an index.
    PlayerController::OnSpendBullet.Raise(120);  // outside the icons: nothing happens
    EXPECT_EQ(Clip(scene.hud()), shown);
}

TEST(BattleHud, TheCoinTotalAddsTheLevelsEarnings) {
    HudScene scene([] { PlayerProfile::SavedCoins(1000); });
    // The earnings are set after the scene is up, so the next frame must add them afresh: 1000
    // saved + 40 + 75 = 1115.
    PlayerProfile::levelReward = 40;
    PlayerProfile::levelRewardFromBonus = 75;
    scene.scene.runtime().Step();
    EXPECT_EQ(scene.hud().coinTxt->text(), "1115");
}
