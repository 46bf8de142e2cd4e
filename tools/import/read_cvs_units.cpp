/*
 * Turns one table row at a time into a unit record and saves it under the row's idUnit. Start
 * names the table for the inherited ImportTable, and ProceedDataFile fills the shared unitData
 * through the typed getters, with GetAttackTypeVar handling the enumeration column.
 */
#include "tools/import/read_cvs_units.h"

#include "core/tables/io_json_stores.h"

namespace lastwall::importer {

void ReadCVSUnits::Start() {
    ImportTable("ReadCVSUnits", "zombieData.tsv", 3, 11);
}

void ReadCVSUnits::ProceedDataFile(const TableRow& d_v) {
    // unitData is a member that outlives the row, so it is reset first; otherwise a field with no
    // line below would keep the previous unit's value.
    unitData = UnitData();
    unitData.idUnit = GetIntVar("idUnit", d_v);
    unitData.unlockAtLevel = GetIntVar("unlockAtLevel", d_v);
    unitData.shieldHp = GetIntVar("shieldHp", d_v);
    unitData.health = GetIntVar("health", d_v);
    unitData.dealDamage = GetIntVar("dealDamage", d_v);
    unitData.criticalPercent = GetIntVar("criticalPercent", d_v);
    unitData.hitChance = GetIntVar("hitChance", d_v);
    unitData.longDamageDmg = GetIntVar("longDamageDmg", d_v);
    unitData.longDamageExplore = GetIntVar("longDamageExplore", d_v);
    unitData.unitClass = GetIntVar("unitClass", d_v);
    unitData.coinGiveMin = GetIntVar("coinGiveMin", d_v);
    unitData.coinGiveMax = GetIntVar("coinGiveMax", d_v);
    unitData.iSshield = GetBool_01Var("iSshield", d_v);
    unitData.nameLoc = GetStrVar("nameLoc", d_v);
    unitData.descLoc = GetStrVar("descLoc", d_v);
    unitData.walkSpeed = GetFloatVar("walkSpeed", d_v);
    unitData.radiusCheck = GetFloatVar("radiusCheck", d_v);
    unitData.radiusDamage = GetFloatVar("radiusDamage", d_v);
    unitData.longDamageTime = GetFloatVar("longDamageTime", d_v);
    unitData.longDamageRate = GetFloatVar("longDamageRate", d_v);
    unitData.attackRate = GetFloatVar("attackRate", d_v);
    unitData.attackRunSpeed = GetFloatVar("attackRunSpeed", d_v);
    unitData.attackDistance = GetFloatVar("attackDistance", d_v);
    unitData.spawnDistance = GetFloatVar("spawnDistance", d_v);
    unitData.chanceSpawnBonus = GetFloatVar("chanceSpawnBonus", d_v);
    unitData.chanceSpawnMoney = GetFloatVar("chanceSpawnMoney", d_v);
    unitData.attackType = GetAttackTypeVar("attackType", d_v);
    // Saving comes last, so a getter that throws keeps a half-filled record from being stored.
    IOJsonUnit::Instance->SaveData2File(unitData, unitData.idUnit, "");
}

// EnumCell tries the value names before the numbers, which run from 0 to one below the count of
// values: with three values, 2 passes and 3 throws. It has no blank-reads-zero step as the number
// cells have.
ATTACKTYPE ReadCVSUnits::GetAttackTypeVar(std::string_view key_name, const TableRow& data_values) {
    return EnumCell<ATTACKTYPE>(Cell(key_name, data_values), key_name, "ATTACKTYPE", *strReader);
}

}  // namespace lastwall::importer
