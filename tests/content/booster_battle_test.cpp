// Boosters and drops in the real defence scene: booster slots fired by taps, the hero's grenade
// and the rocket strike landing on the enemies, and coin drops collected by touch.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/enemies/battle_layers.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_scene.h"
#include "battle/hero/hero_scene.h"
#include "battle/hero/player_controller.h"
#include "battle/ui/affect_zone_manager.h"
#include "battle/ui/menu_victory.h"
#include "battle/ui/slot_battle_booster.h"
#include "battle/ui/ui_ui.h"
#include "battle/waves/game_level_setup.h"
#include "battle/weapons/coin_item.h"
#include "battle/weapons/give_coin_when_die.h"
#include "battle/weapons/rocket_manager.h"
#include "content/autoplay/autoplay_player.h"
#include "content/templates/boosters.h"
#include "content/templates/enemies.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/battle_scene.h"
#include "support/build_paths.h"
#include "support/game_run.h"
#include "support/log_capture.h"

using namespace lastwall;

namespace {
// Each id is also the booster's index in playerBoosters and, through Equip, the number of its
// slot, so Slot(0) holds the grenade and Slot(1) the rockets.
constexpr int kGrenade = 0, kRockets = 1;
const char* const kSlots = "/CanvasMenuManager$$/SafeArea/UI/BoosterSlots/BoosterSlot";

// Turns a world point into a pixel of the 1280 x 720 screen, for a camera resting at the origin
// with a half height of 5. The point (-1, -1) gives x = (1 - 0.1125) * 640 = 568 and y = 0.8 * 360
// = 288. While the camera is still coming down the result is off, so taps made from it wait until
// frame 400.
engine::Vec2 ScreenOf(engine::Vec2 world) {
    const float halfHeight = 5, halfWidth = 5 * 1280.0f / 720.0f;
    return {(world.x / halfWidth + 1) * 640, (world.y / halfHeight + 1) * 360};
}

// The pistol, a grenade and the rocket strike, both boosters equipped with `charges` each.
void Equip(int charges) {
    PlayerProfile::isFirstStartMode(false);  // past the first battle's lesson: the HUD shows
    WeaponData pistol;
    pistol.UpgradeSteps = {lastwall::testing::PlainStep(40)};
    PlayerProfile::weaponsList = {pistol};
    BoosterData grenade;
    grenade.idBooster = kGrenade;
    grenade._effectType = EffectType::EXPLODE;
    grenade.radius = 3;
    grenade.coolDown = 8;
    grenade.damageUpParam = 1;
    grenade.damageCurveStartVal = 120;
    BoosterData rockets;
    rockets.idBooster = kRockets;
    rockets._effectType = EffectType::AIR_ATTACK;
    rockets.coolDown = 30;
    PlayerProfile::boostersList = {grenade, rockets};
    auto& data = *PlayerProfile::gameData;
    // Makes room for indexes 0 and 1 before the loop writes them. boosterSlots is not resized
    // here, so it must already hold both slots.
    data.playerBoosters.resize(2);
    for (int id : {kGrenade, kRockets}) {
        data.playerBoosters[static_cast<size_t>(id)].itemId = id;
        data.playerBoosters[static_cast<size_t>(id)].ammoCount = charges;
        data.boosterSlots[static_cast<size_t>(id)].enableSlot = true;
        data.boosterSlots[static_cast<size_t>(id)].itemIdSlot = id;
    }
}

// A walk speed so slow the enemy keeps its place through a test (a speed of 0 is not a unit's).
constexpr float kAsGoodAsStanding = 1e-4f;

// Enemies of 2000 health placed on the lane, counted in the level.
std::vector<Enemy*> PlaceEnemies(std::initializer_list<float> xs, float walkSpeed = 3) {
    // The block is one unit high around -4.72, which puts its top at -4.22, just under the -4.2
    // where the enemies are placed.
    content::MakeSolidBlock("GroundCollider", battle_layers::kGround, {0, -4.72f}, {60, 1});
    SpawnSystemHelper::PreloadObject(&content::EnemyHealthBarTemplate(), 4);
    auto* setup = engine::CreateObject("GameLevelSetup")->AddComponent<GameLevelSetup>();
    UnitData row = lastwall::testing::WalkerRow(0);
    // Enough health to outlast the tests: the booster strike takes 900 of it, so no enemy dies and
    // leaves a drop a test did not ask for.
    row.health = 2000;
    row.walkSpeed = walkSpeed;
    // The unit row goes in before the first enemy is created from the template.
    setup->unitsInfoList = {row};
    std::vector<Enemy*> enemies;
    for (float x : xs) {
        // Half a turn about the vertical axis, so the enemy faces left, towards the wall.
        auto* enemy = engine::Instantiate(content::EnemyTemplate(0), {x, -4.2f, 0},
                                          engine::Quat::Euler(0, 180, 0))
                          ->GetComponent<Enemy>();
        enemy->countedInLevel = true;
        enemies.push_back(enemy);
    }
    return enemies;
}

// Searches the scene afresh on each call and gives null when no slot has that number.
SlotBattleBooster* Slot(int slotId) {
    for (SlotBattleBooster* slot : engine::FindObjectsOfType<SlotBattleBooster>())
        if (slot->slotId == slotId) return slot;
    return nullptr;
}
}  // namespace

TEST(BoosterBattle, TheGrenadeAndTheRocketStrikeFiredFromTheirSlots) {
    lastwall::testing::LogCapture log;
    engine::InputTimeline input;
    // Frame 400 lies past the 5 s hold, which ends at frame 300 at 60 frames a second. The second
    // tap comes four frames later, so both boosters are in flight together.
    input.TapObject(400, std::string(kSlots) + "0/Item", "test");
    input.TapObject(404, std::string(kSlots) + "1/Item", "test");
    lastwall::testing::BattleScene scene([] { Equip(3); }, 1, std::move(input));
    ASSERT_NE(Slot(0), nullptr);
    ASSERT_NE(Slot(1), nullptr);
    // 200 frames are about 3.3 s, still inside the opening hold.
    scene.runtime().RunFrames(200);
    EXPECT_FALSE(Slot(0)->canUse) << "held for the first 5 s";
    const std::vector<Enemy*> enemies = PlaceEnemies({6, 8.5f});
    // Fixed before waiting for the blast, so the test runs 360 frames from here however long the
    // throw takes, and the checks below meet the cooldowns at a known age.
    const int end = engine::Time::frameCount() + 360;
    // A picture of the field a tenth of a second into the grenade's blast.
    ASSERT_TRUE(
        scene.runtime().RunUntil([&] { return log.Count("GGGGGGGGGG Granade radius = ") > 0; }, 6));
    const auto shot = std::filesystem::path(lastwall::testing::BinaryDir()) / "booster-battle.png";
    // A picture left by an earlier run would otherwise pass the colour check even if no new one
    // were written.
    std::filesystem::remove(shot);
    scene.frontEnd().SetScreenshot(shot.string(), engine::Time::frameCount() + 6);
    scene.runtime().RunFrames(end - engine::Time::frameCount());
    EXPECT_GE(lastwall::testing::DistinctColours(shot), 32);

    EXPECT_EQ(log.Count("GGGGGGGGGG Granade radius = "), 1);
    EXPECT_EQ(log.Count("RocketController::TriggerFire"), 6);
    // Exactly 1100 must be left to each enemy, so a missed hit and an extra one both fail.
    for (Enemy* enemy : enemies) EXPECT_FLOAT_EQ(enemy->currentHealth, 2000 - 6 * 150);
    const auto& boosters = PlayerProfile::gameData->playerBoosters;
    EXPECT_EQ(boosters[kGrenade].ammoCount, 2);
    EXPECT_EQ(boosters[kRockets].ammoCount, 2);
    for (int slot : {0, 1}) {
        EXPECT_FALSE(Slot(slot)->canUse) << "slot " << slot << " cools down";
        // The fill shows the share of the cooldown still to run. About 160 frames after the taps
        // 2.7 s are gone, which leaves 5.3 / 8 = 0.67 for the grenade and about 0.91 for the
        // rockets.
        EXPECT_GT(Slot(slot)->imageProgress->fillAmount, 0.5f);
    }
}

TEST(BoosterBattle, ALastChargeThenAPickUpOfThatBooster) {
    engine::InputTimeline input;
    // The first tap spends the only charge and its cooldown ends near frame 880. The tap at 1000
    // finds the slot ready but empty, and the one at 1200 throws the charge picked up in between.
    input.TapObject(400, std::string(kSlots) + "0/Item", "test");
    input.TapObject(1000, std::string(kSlots) + "0/Item", "test");
    input.TapObject(1200, std::string(kSlots) + "0/Item", "test");
    lastwall::testing::BattleScene scene([] { Equip(1); }, 1, std::move(input));
    scene.runtime().RunFrames(500);
    // A reference to the live count, so each check below reads the current value. It holds only
    // while playerBoosters is not resized.
    auto& charges = PlayerProfile::gameData->playerBoosters[kGrenade].ammoCount;
    EXPECT_EQ(charges, 0);
    scene.runtime().RunFrames(510);  // past the 8 s cooldown and a tap with nothing left
    EXPECT_TRUE(Slot(0)->canUse) << "the cooldown over, the button takes taps again";
    EXPECT_EQ(charges, 0);
    // A booster drop of the grenade, collected.
    PlayerProfile::boostersListAvaleble = {kGrenade};
    engine::GameObject* drop = SpawnSystemHelper::GetNextObject(&content::DropTemplate(), true);
    ASSERT_NE(drop, nullptr);
    drop->GetComponent<CoinItem>()->Init(kGrenade, BONUS_TYPE::boosterType);
    // Called directly, so no finger has to hit the drop, and the charge must be there at once,
    // before another frame runs.
    drop->GetComponent<CoinItem>()->TouchEvent();
    EXPECT_EQ(charges, 1);
    // Reaches about frame 1210, just past the third tap.
    scene.runtime().RunFrames(200);
    EXPECT_EQ(charges, 0) << "the picked-up charge was thrown";
}

TEST(BoosterBattle, CoinDropsCollectedByTouchOnceEach) {
    const engine::Vec2 first{-1, -1}, second{3, -1};
    engine::InputTimeline input;
    // Two fingers on two drops in one frame, the first held on for a second.
    input.Hold(400, ScreenOf(first), 60, 0);
    input.Tap(400, ScreenOf(second), 1);
    lastwall::testing::BattleScene scene([] { Equip(0); }, 1, std::move(input));
    const std::vector<Enemy*> enemies = PlaceEnemies({first.x, second.x});
    // Counts from the current frame, so the scene stands at frame 380 whatever its setup used, and
    // the drops are laid 20 frames before the fingers come down.
    scene.runtime().RunFrames(380 - engine::Time::frameCount());  // the camera has come down
    PlayerProfile::screenWidthInWorldUnits = 17.78f;  // both drops well inside the edges
    const int before = PlayerProfile::levelRewardFromBonus;
    const UI_UI* hud = engine::FindObjectOfType<UI_UI>();
    ASSERT_NE(hud, nullptr);
    // The HUD's total is compared as a difference, so coins already shown do not matter.
    const int shownBefore = std::stoi(hud->coinTxt->text());
    for (size_t i = 0; i < enemies.size(); ++i) {
        engine::Vec3 at{i == 0 ? first.x : second.x, first.y, 0};
        enemies[i]->transform()->SetPosition(at);
        // The two amounts differ, 100 and 101, so their sum of 201 tells a missed drop (100 or
        // 101) from one counted twice (301 or 302).
        enemies[i]->GetComponent<GiveCoinWhenDie>()->SetBonus(100 + static_cast<int>(i),
                                                              BONUS_TYPE::coinType);
        // Switching the enemy off makes it leave its drop where it stands, so the position and the
        // bonus have to be set first.
        enemies[i]->gameObject()->SetActive(false);
    }
    // The flag is up while drops lie on the field and must fall again once both are collected.
    EXPECT_TRUE(scene.battle().checkZoneDontShoot);
    // Runs to about frame 470, past the end of the 60 frame hold, so a finger resting on a drop
    // has had its chance to collect it twice.
    scene.runtime().RunFrames(90);
    EXPECT_EQ(PlayerProfile::levelRewardFromBonus - before, 201);
    EXPECT_EQ(std::stoi(hud->coinTxt->text()) - shownBefore, 201) << "the HUD's coin total";
    EXPECT_FALSE(scene.battle().checkZoneDontShoot);
}

// A coin drop picked up by a tap, then the debug WIN button on a level past the lessons: the
// victory panel's rows add up to what the level pays.
TEST(BoosterBattle, TheVictoryPanelsRowsAddUpToThePayoutWithADropPickedUp) {
    const engine::Vec2 dropAt{1, -1};
    engine::InputTimeline input;
    input.Tap(400, ScreenOf(dropAt));
    // Comes 30 frames after the tap on the drop, so the coins are counted before the level is won.
    input.TapObject(430, "/CanvasMenuManager$$/SafeArea/UI/ButtonsFinishLevel/WinButton", "test");
    lastwall::testing::BattleScene scene(
        [] {
            Equip(0);
            PlayerProfile::gameData->LevelReached = 6;
            PlayerProfile::gameData->debugButtonsFinishLevel = true;
        },
        7, std::move(input));
    const std::vector<Enemy*> enemies = PlaceEnemies({dropAt.x});
    scene.runtime().RunFrames(380 - engine::Time::frameCount());  // the camera has come down
    PlayerProfile::screenWidthInWorldUnits = 17.78f;              // the drop well inside the edges
    // Set by hand once the scene runs, to give known sums: 31 + 120 = 151 earned, 50 as bonus and
    // 201 in all.
    PlayerProfile::levelReward = 31;
    PlayerProfile::levelPlayingBonus = 50;
    // Taken before the win, so the difference at the end is just what this level paid.
    const int before = PlayerProfile::SavedCoins();
    enemies[0]->transform()->SetPosition({dropAt.x, dropAt.y, 0});
    enemies[0]->GetComponent<GiveCoinWhenDie>()->SetBonus(120, BONUS_TYPE::coinType);
    enemies[0]->gameObject()->SetActive(false);
    scene.RunSeconds(16);
    ASSERT_EQ(PlayerProfile::levelRewardFromBonus, 120) << "the drop was picked up";
    auto* panel = engine::FindObjectOfType<Menu_Victory>();
    ASSERT_NE(panel, nullptr);
    const int earned = std::stoi(panel->Text_VictoryEarned->text());
    const int bonus = std::stoi(panel->Text_VictoryBonus->text());
    EXPECT_EQ(earned, 31 + 120);
    EXPECT_EQ(bonus, 50) << "three stars";
    EXPECT_EQ(std::stoi(panel->Text_VictoryAllRevard->text()), earned + bonus);
    EXPECT_EQ(PlayerProfile::SavedCoins() - before, earned + bonus) << "what is paid";
}

TEST(BoosterBattle, SlotsHoldApartAndTogetherWhileAZoneIsPlaced) {
    engine::InputTimeline input;
    input.TapObject(400, std::string(kSlots) + "0/Item", "test");
    lastwall::testing::BattleScene scene([] { Equip(3); }, 1, std::move(input));
    // Ten frames past the tap: the grenade's cooldown has begun and the opening hold is long over,
    // so only the tap can be holding a slot.
    scene.runtime().RunFrames(410);
    EXPECT_FALSE(Slot(0)->canUse);
    EXPECT_TRUE(Slot(1)->canUse) << "firing one slot does not hold the other";
    // The flag is set directly, with no zone on the field. The slots read it in their own update,
    // hence the single frame run after each change.
    AffectZoneManager::Instance->isChecking = true;
    scene.runtime().RunFrames(1);
    EXPECT_FALSE(Slot(1)->canUse);
    EXPECT_FALSE(Slot(1)->itemInSlotBut->interactable);
    AffectZoneManager::Instance->isChecking = false;
    scene.runtime().RunFrames(1);
    EXPECT_TRUE(Slot(1)->canUse);
}

// Taps on slots whose firing cannot run (no hero to throw, no strike manager): each keeps its
// charge, and its slot comes back after the booster's cooldown and fires then.
TEST(BoosterBattle, AFiringThatCannotRunKeepsItsChargeAndComesBack) {
    engine::InputTimeline input;
    input.TapObject(400, std::string(kSlots) + "0/Item", "test");
    // The cooldown started at frame 400 lasts 480 frames, to 880. This tap comes at 940, when the
    // slot is ready again.
    input.TapObject(400 + 9 * 60, std::string(kSlots) + "0/Item", "test");
    lastwall::testing::BattleScene scene([] { Equip(3); }, 1, std::move(input));
    scene.runtime().RunFrames(390 - engine::Time::frameCount());
    lastwall::testing::LogCapture log;
    PlayerController* hero = scene.battle().Player;
    // Done at frame 390, before the first tap, so the throw finds no active hero.
    hero->gameObject()->SetActive(false);
    RocketManager::Instance->gameObject()->SetActive(false);
    engine::Destroy(RocketManager::Instance->gameObject());
    scene.runtime().RunFrames(20);
    // The rocket slot is fired by a call instead of a tap. With the grenade's tap that makes two
    // failed firings, hence the two log lines expected below.
    Slot(1)->ButSelectSlot();
    const auto& boosters = PlayerProfile::gameData->playerBoosters;
    for (int id : {kGrenade, kRockets}) EXPECT_EQ(boosters[static_cast<size_t>(id)].ammoCount, 3);
    EXPECT_EQ(log.Count("the charge is kept"), 2);
    EXPECT_FALSE(Slot(0)->canUse) << "held for its cooldown";
    hero->gameObject()->SetActive(true);
    // Runs from about frame 410 to 920: past the end of the cooldown at 880, yet before the second
    // tap at 940, so the slot is seen ready with its charges untouched. The half second after that
    // takes in the tap.
    scene.RunSeconds(8.5f);
    EXPECT_TRUE(Slot(0)->canUse) << "back after the grenade's 8 s";
    scene.RunSeconds(0.5f);
    EXPECT_EQ(boosters[kGrenade].ammoCount, 2) << "and its next tap throws";
}

// The seed the hold script's header names: level 5 played by that script leaves a coin drop.
TEST(BoosterBattle, TheHoldScriptsSeedDropsACoinOnLevelFive) {
    lastwall::testing::GameRun run;
    const int status =
        run.Start("",
                  "--headless --level 5 --seed 5 --input " + lastwall::testing::SourceDir() +
                      "/tests/data/hero_hold_level1.txt",
                  5400);
    // Asserted first, so a run that failed is not mistaken for a seed that drops nothing.
    ASSERT_EQ(status, 0) << run.Output();
    EXPECT_NE(run.LogFile().find("BonusSystem: SetBonus _bonusType=coinType"), std::string::npos)
        << "pick a seed that drops coins and name it in the script's header";
}

TEST(BoosterBattle, TheAutoplayerFiresAChargedSlotOnlyOnceEnemiesComeNearTheWall) {
    // No input timeline is passed, so any charge spent is the autoplayer's doing.
    lastwall::testing::BattleScene scene([] { Equip(3); }, 1);
    scene.frontEnd().SetAutoplayer(std::make_unique<content::AutoplayPlayer>(false));
    const std::vector<Enemy*> enemies = PlaceEnemies({5, 7}, kAsGoodAsStanding);
    const auto& boosters = PlayerProfile::gameData->playerBoosters;
    scene.runtime().RunFrames(480);  // the slots ready since frame 300, the enemies far off
    EXPECT_EQ(boosters[kGrenade].ammoCount, 3);
    EXPECT_EQ(boosters[kRockets].ammoCount, 3);
    // One enemy near the wall is enough; the other stays at its distance.
    enemies[0]->transform()->SetPosition({-3, -4.2f, 0});
    scene.runtime().RunFrames(60);
    EXPECT_EQ(boosters[kGrenade].ammoCount, 2) << "the first ready slot";
    // Both slots were ready, yet they are fired one after the other, with up to a second allowed
    // for each.
    scene.runtime().RunFrames(60);
    EXPECT_EQ(boosters[kRockets].ammoCount, 2) << "then the next one";
    // The grenade was thrown after frame 480 and cools down for 480 frames, so it cannot be ready
    // before 960. This run ends near 900, with an enemy still close.
    scene.runtime().RunFrames(300);
    EXPECT_EQ(boosters[kGrenade].ammoCount, 2) << "held by its cooldown";
}

TEST(BoosterBattle, TheAutoplayerPicksUpADropBeforeShootingOn) {
    lastwall::testing::BattleScene scene([] { Equip(0); }, 1);
    // The second enemy stays on the field as a target, so picking up the drop is a choice over
    // shooting.
    const std::vector<Enemy*> enemies = PlaceEnemies({2, 6}, kAsGoodAsStanding);
    scene.runtime().RunFrames(5);
    PlayerProfile::screenWidthInWorldUnits = 17.78f;  // the drop well inside the edges
    const int before = PlayerProfile::levelRewardFromBonus;
    enemies[0]->transform()->SetPosition({2, -3, 0});
    enemies[0]->GetComponent<GiveCoinWhenDie>()->SetBonus(100, BONUS_TYPE::coinType);
    enemies[0]->gameObject()->SetActive(false);
    // Set only now, so the drop already lies there when the autoplayer makes its first decision.
    scene.frontEnd().SetAutoplayer(std::make_unique<content::AutoplayPlayer>(false));
    scene.runtime().RunFrames(60);
    EXPECT_EQ(PlayerProfile::levelRewardFromBonus - before, 100);
    // The coins counted once and no drop left in the scene: it was taken and then cleared away.
    EXPECT_TRUE(engine::FindObjectsOfType<CoinItem>().empty());
}
