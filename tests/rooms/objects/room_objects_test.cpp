/*
 * Calls three static conversions directly, with no scene open: a weapon id and set number to a gun
 * type, an enemy id to one inside the battle's list, and a number to its short label text. Log
 * captures accompany the results, since a fallback value alone looks like a normal answer. The
 * label test changes a shared setting and puts it back.
 */
#include <gtest/gtest.h>

#include "core/settings/plr_remote_settings.h"
#include "engine/core/log.h"
#include "rooms/objects/health_bar.h"
#include "rooms/objects/room_enemy.h"
#include "rooms/objects/room_weapon.h"

using namespace lastwall;

TEST(RoomWeapon, GunTypesComeFromTheLevelsSetOrFallBackToSetZero) {
    engine::LogCapture log;
    EXPECT_EQ(RoomWeapon::GetGunTypeByID(7, 0), GunType::Machinegun);
    EXPECT_EQ(RoomWeapon::GetGunTypeByID(1, 3), GunType::Katana);
    EXPECT_EQ(RoomWeapon::GetGunTypeByID(0, 1), GunType::Bita);
    EXPECT_TRUE(log.lines().empty());
    // Set 2 lacks weapon 7, so the answer is set 0's Machinegun; only the error line tells this
    // fallback from a direct hit.
    EXPECT_EQ(RoomWeapon::GetGunTypeByID(7, 2), GunType::Machinegun);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No Weapon in Nabor=2 weaponId=7"));
    EXPECT_EQ(RoomWeapon::GetGunTypeByID(2, 9), GunType::Pistol);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No Weapon Nabor by num=9"));
    EXPECT_EQ(RoomWeapon::GetGunTypeByID(8, 0), GunType::Machinegun);
    EXPECT_EQ(RoomWeapon::GetGunTypeByID(-1, 5), GunType::Machinegun);
}

TEST(RoomEnemy, AnIdOutsideTheBattlesListTakesTheLastValidOne) {
    engine::LogCapture log;
    EXPECT_EQ(RoomEnemy::ValidEnemyId(3, 7), 3);
    EXPECT_TRUE(log.lines().empty());
    // With 7 units the valid ids are 0 to 6, so 7 comes down to 6 and -2 goes up to 0, each
    // leaving one log line.
    EXPECT_EQ(RoomEnemy::ValidEnemyId(7, 7), 6);
    EXPECT_EQ(RoomEnemy::ValidEnemyId(-2, 7), 0);
    EXPECT_EQ(log.Count("is outside the 7 units"), 2);
}

TEST(HealthBarNumbers, ShortFormFromTheRemoteThresholdWithAPointAndNoLetterBelowAThousand) {
    struct Case {
        int threshold;
        double number;
        const char* text;
    };
    // At threshold 500, 999 still gets no letter, and 999999 rounds to "1000.K" without moving on
    // to M. Thresholds below 1 are not applied as given: with 0, 99999 stays plain.
    const Case cases[] = {
        {100000, 99999, "99999"},    {100000, 100000, "100.0K"}, {100000, 123456, "123.5K"},
        {100000, 1234567, "1.235M"}, {100000, 999999, "1000.K"}, {500, 999, "999"},
        {500, 1500, "1.500K"},       {0, 99999, "99999"},        {-5, 123456, "123.5K"},
    };
    // The setting is static and outlives this test; the EXPECT checks do not return early, so the
    // restore after the loop is reached.
    const int saved = PlrRemoteSettings::maxPowerObjecsToShortcutsNumber;
    for (const Case& c : cases) {
        PlrRemoteSettings::maxPowerObjecsToShortcutsNumber = c.threshold;
        engine::LogCapture log;
        EXPECT_EQ(HealthBar::FormatNumber(c.number, 5), c.text) << c.threshold << " " << c.number;
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "maxPowerObjecsToShortcutsNumber"),
                  c.threshold < 1);
    }
    PlrRemoteSettings::maxPowerObjecsToShortcutsNumber = saved;
    const std::pair<int, const char*> suffixes[] = {{0, "K"},  {4, "Q"},   {5, "d"},
                                                    {27, "z"}, {28, "KK"}, {29, "KM"}};
    for (const auto& [index, suffix] : suffixes)
        EXPECT_EQ(HealthBar::GetAlphabetSuffix(index), suffix);
}
