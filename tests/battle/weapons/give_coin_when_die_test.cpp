// The drop roll of a killed enemy: its bands, the weighted pick of an owned item, and where the
// drop lies.
#include <gtest/gtest.h>

#include "battle/enemies/enemy_scene.h"
#include "battle/weapons/give_coin_when_die.h"
#include "content/templates/boosters.h"
#include "core/settings/plr_remote_settings.h"
#include "engine/core/random.h"
#include "support/log_capture.h"

namespace lastwall {
namespace {

struct Drops : ::testing::Test {
    Drops() {
        SpawnSystemHelper::PreloadObject(&content::DropTemplate(), 3);
        dropper = engine::CreateObject("Enemy")->AddComponent<GiveCoinWhenDie>();
        dropper->coinObj = &content::DropTemplate();
        PlayerProfile::screenWidthInWorldUnits = 8.9f;  // drops stay 3.45 from the centre
        // One frame lets the new component start before a test rolls on it.
        scene.runtime.Step();
    }
    ~Drops() override {
        // The profile's lists are static and outlive the fixture, so they are emptied to keep one
        // test's items out of the next.
        PlayerProfile::weaponsListAvaleble.clear();
        PlayerProfile::boostersListAvaleble.clear();
    }

    // The kind and value of the drops on the field.
    std::vector<std::pair<BONUS_TYPE, int>> Dropped() const {
        std::vector<std::pair<BONUS_TYPE, int>> out;
        // Copies that are switched off are not found, and the tests rely on this to clear the
        // field between rolls. For coins itemId holds the amount.
        for (CoinItem* item : engine::FindObjectsOfType<CoinItem>())
            out.emplace_back(item->bonusType, item->itemId);
        return out;
    }

    testing::EnemyScene scene;
    GiveCoinWhenDie* dropper = nullptr;
};

TEST_F(Drops, TheBandsOfTheRoll) {
    PlayerProfile::weaponsListAvaleble = {0, 3, 4};
    PlayerProfile::boostersListAvaleble = {2, 5};
    // Rolls up to 740 drop nothing, 741 to 940 coins, 941 to 990 a weapon and the rest up to 1000
    // a booster. The upper end belongs to its band, so 990 is still a weapon and 991 a booster.
    struct Case {
        int roll;
        std::optional<BONUS_TYPE> drop;
    } cases[] = {{740, std::nullopt},
                 {741, BONUS_TYPE::coinType},
                 {940, BONUS_TYPE::coinType},
                 {990, BONUS_TYPE::weaponType},
                 {991, BONUS_TYPE::boosterType},
                 {1000, BONUS_TYPE::boosterType}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        for (CoinItem* item : engine::FindObjectsOfType<CoinItem>())
            item->gameObject()->SetActive(false);
        dropper->GiveCoinForRoll(c.roll);
        const auto dropped = Dropped();
        if (!c.drop) {
            EXPECT_TRUE(dropped.empty());
            continue;
        }
        ASSERT_EQ(dropped.size(), 1u);
        EXPECT_EQ(dropped[0].first, *c.drop);
        if (*c.drop == BONUS_TYPE::coinType) {
            // The coin amount is random from 50 up to, but not including, 150.
            EXPECT_GE(dropped[0].second, 50);
            EXPECT_LT(dropped[0].second, 150);
        } else if (*c.drop == BONUS_TYPE::weaponType) {
            EXPECT_NE(dropped[0].second, 0) << "never the starting pistol";
        }
    }
}

TEST_F(Drops, OnlyThePistolOrNoBoosterTurnsTheItemBandsIntoCoins) {
    struct Case {
        // One missing kind closes both item bands: in the last case weapon 3 is owned, yet roll
        // 941 in the weapon band still gives coins because there is no booster.
        std::vector<int> weapons, boosters;
    } cases[] = {{{0}, {2}}, {{}, {2}}, {{0, 3}, {}}};
    for (const Case& c : cases) {
        PlayerProfile::weaponsListAvaleble = c.weapons;
        PlayerProfile::boostersListAvaleble = c.boosters;
        for (int roll : {941, 1000}) {
            for (CoinItem* item : engine::FindObjectsOfType<CoinItem>())
                item->gameObject()->SetActive(false);
            dropper->GiveCoinForRoll(roll);
            const auto dropped = Dropped();
            ASSERT_EQ(dropped.size(), 1u);
            EXPECT_EQ(dropped[0].first, BONUS_TYPE::coinType) << "roll " << roll;
        }
    }
}

TEST_F(Drops, BadRemoteChancesAndCoinRange) {
    testing::LogCapture log;
    // The settings are static, so they are saved here and put back straight after the roll, before
    // an assertion can leave the test.
    const float nothing = PlrRemoteSettings::chanceNothing;
    const int low = PlrRemoteSettings::coinBonusGiveMin;
    PlrRemoteSettings::chanceNothing = -5;      // reads 0: every roll up to 200 is coins
    PlrRemoteSettings::coinBonusGiveMin = 150;  // not below the maximum: the minimum
    dropper->GiveCoinForRoll(1);
    PlrRemoteSettings::chanceNothing = nothing;
    PlrRemoteSettings::coinBonusGiveMin = low;
    const auto dropped = Dropped();
    ASSERT_EQ(dropped.size(), 1u);
    // Roll 1 normally drops nothing. With that band at 0 it falls among the coins, and a minimum
    // that is not below the maximum is paid out as it stands.
    EXPECT_EQ(dropped[0], std::make_pair(BONUS_TYPE::coinType, 150));
    EXPECT_EQ(log.Count("chanceNothing -5 is below 0"), 1);
}

TEST_F(Drops, PickSharesFavourTheFirstEntries) {
    // A fixed seed makes the draws, and so the measured shares, the same on each run.
    engine::Random::InitState(7);
    constexpr int kRuns = 20000;
    int weaponAt1 = 0, boosterAt0 = 0;
    for (int i = 0; i < kRuns; ++i) {
        const int weapon = GiveCoinWhenDie::GenerateRandomId(1, 3);
        ASSERT_TRUE(weapon == 1 || weapon == 2);
        weaponAt1 += weapon == 1;
        boosterAt0 += GiveCoinWhenDie::GenerateRandomId(0, 2) == 0;
    }
    // Each entry weighs 0.4 of the one before it: 1, 0.4, 0.16. A pick that starts at 1 adds the
    // share of entry 0 to entry 1, so it gets (1 + 0.4) / 1.56, about 0.897. With two entries the
    // first gets 1 / 1.4, about 0.714.
    EXPECT_NEAR(weaponAt1 / static_cast<double>(kRuns), 1.4 / 1.56, 0.01);
    EXPECT_NEAR(boosterAt0 / static_cast<double>(kRuns), 1 / 1.4, 0.01);
}

TEST_F(Drops, PlacedByTheMarginOfTheScreen) {
    struct Case {
        float enemyX, dropX;
    } cases[] = {{2, 2}, {3.4f, 3.4f}, {5, 4}, {-5, -4}};
    // Inside the 3.45 limit the drop lies where the enemy stood. Past it, on either side, the drop
    // moves 1 towards the centre: 5 becomes 4 and -5 becomes -4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemyX);
        dropper->transform()->SetPosition({c.enemyX, -2, 0});
        dropper->SetBonus(60, BONUS_TYPE::coinType);
        // Placing the drop also hands its position to the manager and turns on the zone check
        // there.
        EXPECT_FLOAT_EQ(scene.manager->dontShootItemPosition.x, c.dropX);
        EXPECT_FLOAT_EQ(scene.manager->dontShootItemPosition.y, -2);
        EXPECT_TRUE(scene.manager->checkZoneDontShoot);
    }
}

}  // namespace
}  // namespace lastwall
