/*
 * Pins down the JSON text of the table records field by field. Helper functions build a weapon and
 * a level with chosen values, the other records are set up in the test, and the output of ToJson
 * is compared with literals. The expected text includes fields that were left alone, so it fixes
 * their defaults too. The second test checks some defaults directly, and how parsing treats empty
 * lists and absent fields. Renaming, moving or adding a field breaks the literals.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/tables/booster_data.h"
#include "core/tables/defender_data.h"
#include "core/tables/level_wave_data.h"
#include "core/tables/locale_data.h"
#include "core/tables/unit_data.h"
#include "core/tables/weapon_data.h"
#include "platform/json/record.h"

namespace lastwall {
namespace {

// json owns the text made at run time, while expected points to a string literal; kind names the
// record in a failure message.
struct JsonCase {
    const char* kind;
    std::string json;
    const char* expected;
};

// damageTime and radiusDmg are not set, and the expected text shows them as 0.0 at their own
// places among the filled fields.
UpgradeStep FilledStep() {
    UpgradeStep step;
    step.upLevel = 2;
    step.price = 700;
    step.damage = 36;
    // The float must come out as 1.2, without the extra digits it would show when widened to a
    // double, 1.2000000476837158.
    step.rechargeTime = 1.2f;
    step.clipSize = 9;
    step.clipPrice = 24;
    step.defaultClip = 5;
    step.bulletPart = 1;
    step.minPercentAffect = 82;
    step.accuracy = 0.92f;
    step.chance = 6;
    step.penetration = 1;
    step.bulletSet = 3;
    step.shotSetPause = 0.07f;
    step.shotPause = 0.32f;
    // Assigned as a whole number but held in a floating-point field, so the text shows 12.0.
    step.distanceShot = 12;
    return step;
}

WeaponData FilledWeapon() {
    WeaponData weapon;
    weapon.idWeapon = 3;
    weapon.nameWeapon = "_weaponM16";
    weapon.description = "_weaponM16Desc";
    weapon.unlockAtLevel = 14;
    weapon.priceUnlock = 5500;
    // Enums are stored as their number, here 3, so reordering GunType would change what stored
    // records mean.
    weapon.gunType = GunType::M16;
    weapon.UpgradeSteps = {FilledStep()};
    weapon.comSoon = true;
    return weapon;
}

// Filled from the inside out: a braced list copies its elements, so the spawn has to be complete
// before it goes into the wave, and the wave before it goes into the level.
LevelWaveFromFile FilledLevel() {
    LevelWaveFromFile level;
    level.level = 4;
    level.win_bonus = 126;
    level.lenghtLevel = 1.5f;
    level.countLevelUnits = 10;
    EnemyWave2 wave;
    wave.lenghtWaveSecond = 29.97f;
    EnemySpawn spawn;
    spawn.enemyId = 2;
    spawn.numberEnemy = 3;
    wave.enemySpawns = {spawn};
    level.Waves2 = {wave};
    level.lenghtWavesPercent = {0.333f};
    // A list of floating-point values, written as [3.0]; sumUnitsNow below gets the same 3 but
    // holds whole numbers and is written as [3].
    level.waveDelayWaitArr = {3};
    level.countUnitsPercent = {0.3f};
    UnitWaveInfo row;
    row.enemyId = 2;
    row.countInLevel = 10;
    row.numberFirstWaveSpawn = 1;
    level.unitsInfo = {row};
    level.sumUnitsNow = {3};
    return level;
}

// The stored JSON is the record's fields by their declared names in declaration order; readers
// of the packaged resources rely on exactly this text.
TEST(DataTableRecords, JsonFieldsFollowTheDeclarationOrder) {
    BoosterData booster;
    booster.idBooster = 5;
    booster.nameBooster = "_boosterFrag";
    // ACID is stored as 11. The other enum of this record, _boosterType, is left alone and comes
    // out as 0.
    booster._effectType = EffectType::ACID;
    DefenderData defender;
    defender.idDefender = 9;
    defender.typeDefender = DEFENDERTYPE::DEFENDER;
    defender.typeBuy = TYPEBUY::BY_CONTRACT;
    UnitData unit;
    unit.idUnit = 6;
    unit.attackType = ATTACKTYPE::THROW;
    LocaleData locale;
    // The strings are matched by position to key_name and the sixteen languages in declaration
    // order. Two swapped languages would still compile and show up just in the comparison, so the
    // order here must follow the record. Non-Latin text is expected as it is, without escapes.
    locale.localeTable.push_back({"_ttlDay", "Day {0}", "День {0}", "Araw {0}", "Hari {0}",
                                  "Dia {0}", "Jour {0}", "{0}-күн", "Día {0}", "Tag {0}",
                                  "Giorno {0}", "Dzień {0}", "第{0}天", "{0}日目", "{0}일차",
                                  "Dag {0}", "{0}. Gün"});
    // Turning the fuller level into this type drops the five lists after Waves2, from
    // lenghtWavesPercent to sumUnitsNow, so the same source gives two different expected texts.
    LevelWaveSerialaiseData plainLevel = FilledLevel();

    // The compiler joins the raw string pieces of a case into one line, so a break in the source
    // adds no space or newline to the expected JSON.
    const JsonCase cases[] = {
        {"WeaponData", platform::ToJson(FilledWeapon()),
         R"({"idWeapon":3,"nameWeapon":"_weaponM16","description":"_weaponM16Desc",)"
         R"("unlockAtLevel":14,"priceUnlock":5500,"gunType":3,"UpgradeSteps":[{"upLevel":2,)"
         R"("price":700,"damage":36,"rechargeTime":1.2,"clipSize":9,"damageTime":0.0,)"
         R"("clipPrice":24,"defaultClip":5,"bulletPart":1,"radiusDmg":0.0,"minPercentAffect":82,)"
         R"("accuracy":0.92,"chance":6,"penetration":1,"bulletSet":3,"shotSetPause":0.07,)"
         R"("shotPause":0.32,"distanceShot":12.0}],"orderShop":0,"onlyBuy":false,)"
         R"("comSoon":true,"hiddenBooster":false})"},
        {"BoosterData", platform::ToJson(booster),
         R"({"idBooster":5,"nameBooster":"_boosterFrag","countLevelsUpgrade":0,"description":"",)"
         R"("radius":0,"coolDown":0,"orderShop":0,"onlyBuy":false,"comSoon":false,)"
         R"("hiddenBooster":false,"defaultAmmo":0,"unlockAtLevel":0,"priceUnlock":0,)"
         R"("countMaxCurveParam":0.0,"countMaxCurveStartVal":0,"priceUpgradeCurveParam":0.0,)"
         R"("priceUpgradeStartVal":0.0,"priceCurveParam":0.0,"priceCurveStartVal":0.0,)"
         R"("damageUpParam":0.0,"damageCurveParam":0.0,"damageCurveStartVal":0.0,)"
         R"("damageRateCurveParam":0.0,"damageRateCurveStartVal":0.0,)"
         R"("damagePerTimeCurveParam":0.0,"damagePerTimeCurveStartVal":0.0,)"
         R"("durationCurveParam":0.0,"durationCurveStartVal":0.0,"speedParam":0.0,)"
         R"("_boosterType":0,"_effectType":11,"UpgradeSteps":[]})"},
        {"DefenderData", platform::ToJson(defender),
         R"({"idDefender":9,"orderShop":0,"onlyBuy":false,"comSoon":false,"hiddenBooster":false,)"
         R"("nameDefender":"","description":"","countLevelsUpgrade":0,"unlockAtLevel":0,)"
         R"("priceUnlock":0,"countMaxCurveParam":0.0,"countMaxCurveStartVal":0,)"
         R"("priceUpgradeCurveParam":0.0,"priceUpgradeStartVal":0.0,"priceCurveParam":0.0,)"
         R"("priceCurveStartVal":0.0,"damageUpParam":0.0,"damageCurveParam":0.0,)"
         R"("damageCurveStartVal":0.0,"damageRateCurveParam":0.0,"damageRateCurveStartVal":0.0,)"
         R"("damagePerTimeCurveParam":0.0,"damagePerTimeCurveStartVal":0.0,)"
         R"("durationCurveParam":0.0,"durationCurveStartVal":0.0,"HpCurveParam":0.0,)"
         R"("HpCurveStartVal":0,"DefCurveParam":0.0,"DefCurveStartParam":0,"typeDefender":1,)"
         R"("typeBuy":2})"},
        {"UnitData", platform::ToJson(unit),
         R"({"idUnit":6,"nameLoc":"","descLoc":"","walkSpeed":0.0,"unlockAtLevel":0,)"
         R"("iSshield":false,"shieldHp":0,"attackType":3,"health":0,"dealDamage":0,)"
         R"("criticalPercent":0,"hitChance":0,"radiusCheck":0.0,"radiusDamage":0.0,)"
         R"("longDamageTime":0.0,"longDamageDmg":0,"longDamageExplore":0,"longDamageRate":0.0,)"
         R"("attackRate":0.0,"attackRunSpeed":0.0,"attackDistance":0.0,"spawnDistance":0.0,)"
         R"("unitClass":0,"coinGiveMin":0,"coinGiveMax":0,"chanceSpawnBonus":0.0,)"
         R"("chanceSpawnMoney":0.0})"},
        {"LocaleData", platform::ToJson(locale),
         R"({"localeTable":[{"key_name":"_ttlDay","en_us":"Day {0}","ru":"День {0}",)"
         R"("fil":"Araw {0}","indonesian":"Hari {0}","pt_brazil":"Dia {0}","fr":"Jour {0}",)"
         R"("qaz":"{0}-күн","es":"Día {0}","de":"Tag {0}","it":"Giorno {0}","pl":"Dzień {0}",)"
         R"("zh":"第{0}天","ja":"{0}日目","ko":"{0}일차","nl":"Dag {0}","tr":"{0}. Gün"}]})"},
        {"LevelWaveSerialaiseData", platform::ToJson(plainLevel),
         R"({"level":4,"win_bonus":126,"lenghtLevel":1.5,"countLevelUnits":10,)"
         R"("backgroundSprite":"","Waves2":[{"wait":3.0,"lenghtWaveSecond":29.97,)"
         R"("countEnemyInWave":0,"enemySpawns":[{"wait":3.0,"enemyId":2,"enemy":"",)"
         R"("numberEnemy":3,"rate":1.0,"customHealth":0.0,"customSpeed":0.0,)"
         R"("randomSpeed":true,"isBoss":false,"customAttackDmg":0.0,"addDefenceId":0,)"
         R"("addDefencePercent":0.0}]}]})"},
        {"LevelWaveFromFile", platform::ToJson(FilledLevel()),
         R"({"level":4,"win_bonus":126,"lenghtLevel":1.5,"countLevelUnits":10,)"
         R"("backgroundSprite":"","Waves2":[{"wait":3.0,"lenghtWaveSecond":29.97,)"
         R"("countEnemyInWave":0,"enemySpawns":[{"wait":3.0,"enemyId":2,"enemy":"",)"
         R"("numberEnemy":3,"rate":1.0,"customHealth":0.0,"customSpeed":0.0,)"
         R"("randomSpeed":true,"isBoss":false,"customAttackDmg":0.0,"addDefenceId":0,)"
         R"("addDefencePercent":0.0}]}],"lenghtWavesPercent":[0.333],"waveDelayWaitArr":[3.0],)"
         R"("countUnitsPercent":[0.3],"unitsInfo":[{"enemyId":2,"countInLevel":10,)"
         R"("numberFirstWaveSpawn":1,"isBoss":false,"waitInWave":0.0,"customHealth":0.0,)"
         R"("customSpeed":0.0,"randomSpeed":true,"customAttackDmg":0.0,"addDefenceId":0,)"
         R"("addDefencePercent":0.0}],"sumUnitsNow":[3]})"},
    };
    // Contents are compared, not addresses, because json is a std::string; one failing kind does
    // not hide the others.
    for (const JsonCase& c : cases) EXPECT_EQ(c.json, c.expected) << c.kind;
}

TEST(DataTableRecords, ConstructorDefaultsAndEmptyWaveLists) {
    // Nothing is assigned, so these values come from the type itself; reading stored JSON that
    // omits a field depends on them.
    const EnemySpawn spawn;
    EXPECT_EQ(spawn.wait, 3.0f);
    EXPECT_EQ(spawn.numberEnemy, 5);
    EXPECT_EQ(spawn.rate, 1.0f);
    EXPECT_TRUE(spawn.randomSpeed);
    EXPECT_TRUE(UnitWaveInfo().randomSpeed);
    EXPECT_EQ(EnemyWave2().lenghtWaveSecond, 20.0f);
    EXPECT_EQ(LevelWaveFromFile().lenghtLevel, 60.0f);

    LevelWaveSerialaiseData level;
    // Two waves are put in first, so the test shows that an empty JSON array clears the list and
    // does not leave the old elements.
    level.Waves2.resize(2);
    ASSERT_TRUE(platform::FromJson(R"({"level":12,"Waves2":[]})", level));
    EXPECT_EQ(level.level, 12);
    EXPECT_TRUE(level.Waves2.empty());

    // Fields a stored record leaves out keep the constructor's values.
    EnemySpawn partial;
    // enemyId is the one field given; numberEnemy must keep its 5 and not drop to zero.
    ASSERT_TRUE(platform::FromJson(R"({"enemyId":4})", partial));
    EXPECT_EQ(partial.enemyId, 4);
    EXPECT_EQ(partial.numberEnemy, 5);
}

}  // namespace
}  // namespace lastwall
