/*
 * Reads the weapon table in one forward pass and saves a record for each complete block of lines.
 * ReadCSVfile skips to the header line, builds the column map there, then hands the first line of
 * a block to ProceedDataFile, which pulls the remaining lines itself. Both draw from the same
 * strReader through GetNewString, so its position decides where the next block begins. The typed
 * getters look cells up in keysData, so GetKeys has to run before them.
 */
#include "tools/import/read_cvs_weapon.h"

#include <array>
#include <utility>

#include "core/tables/io_json_stores.h"
#include "engine/core/log.h"
#include "tools/import/cell_rules.h"

namespace lastwall::importer {

namespace {

// GetGunTypeVar accepts these spellings only, letter case included. The array size must equal the
// number of entries: a spare element would hold an empty name, which a blank cell would match.
constexpr std::array<std::pair<std::string_view, GunType>, 8> kGunTypeNames = {{
    {"Pistol", GunType::Pistol},
    {"Usi", GunType::Usi},
    {"Shotgun", GunType::Shotgun},
    {"M16", GunType::M16},
    {"Sniper", GunType::Sniper},
    {"Machinegun", GunType::Machinegun},
    {"GrenadeLauncher", GunType::GrenadeLauncher},
    {"FlameThrower", GunType::FlameThrower},
}};

}  // namespace

void ReadCVSWeapon::Start() {
    RunImport("ReadCVSWeapon", [this] { ReadCSVfile(); });
}

void ReadCVSWeapon::ReadCSVfile() {
    filePath = (tablesFolder / "weaponData.tsv").string();
    // Opening a new reader restarts the line count at 0, so error messages fit this run even when
    // the object is used again.
    strReader.emplace(filePath);
    endOfFile = false;
    int n = 1;
    for (;;) {
        engine::Log::Debug("#############       numberString= ", n);
        std::optional<TableRow> row = GetNewString();
        if (!row) return;
        if (n == keysString) GetKeys(*row);
        // Lines up to the header are read and dropped. After it, a row that arrives here starts a
        // block; blank lines are not skipped, so one between blocks would shift the lines that
        // follow.
        if (n > keysString) {
            ProceedDataFile(*row);
            // ProceedDataFile has consumed the whole block, so n moves by its length: the first
            // block starts at 6, the next at 13, then 20. The increment below applies only up to
            // the header, or these numbers would drift by one.
            n += upgrade_weapon_count;
        }
        if (n <= keysString) ++n;
    }
}

void ReadCVSWeapon::GetKeys(const TableRow& data_values) {
    keysData = ReadTableKeys(data_values, DuplicateColumns::Stop, *strReader);
}

// Serves both the main loop and the reads inside a block; endOfFile is set only once no line is
// left.
std::optional<TableRow> ReadCVSWeapon::GetNewString() {
    std::optional<TableRow> row = NextLoggedRow(*strReader);
    if (!row) endOfFile = true;
    return row;
}

void ReadCVSWeapon::ProceedDataFile(const TableRow& d_v) {
    weaponData = WeaponData();
    weaponData.idWeapon = GetIntVar("idWeapon", d_v);
    weaponData.unlockAtLevel = GetIntVar("unlockAtLevel", d_v);
    weaponData.priceUnlock = GetIntVar("priceUnlock", d_v);
    weaponData.nameWeapon = GetStrVar("nameWeapon", d_v);
    weaponData.description = GetStrVar("description", d_v);
    weaponData.gunType = GetGunTypeVar("gunType", d_v);
    // A working copy, because the loop replaces it with the following lines while d_v stays the
    // block's first line.
    TableRow row = d_v;
    for (int i = 0; i < upgrade_weapon_count; ++i) {
        engine::Log::Debug("j = ", i);
        UpgradeStep step = ReadStep(row);
        engine::Log::Debug("*************************** ", i);
        weaponData.UpgradeSteps.push_back(step);
        // Seven steps need six further reads. Reading after the last step would swallow the first
        // line of the next weapon.
        if (i < upgrade_weapon_count - 1) {
            std::optional<TableRow> next = GetNewString();
            if (!next) {
                // Thrown before the save, so a cut-off block is not stored. The failed read does
                // not raise the line number, so the message names the last line present.
                throw strReader->Problem("", "the table ends inside the block of weapon " +
                                                 std::to_string(weaponData.idWeapon) +
                                                 ", which needs " +
                                                 std::to_string(upgrade_weapon_count) + " lines");
            }
            row = std::move(*next);
        }
    }
    IOJsonWeapon::Instance->SaveData2File(weaponData, weaponData.idWeapon, "");
}

UpgradeStep ReadCVSWeapon::ReadStep(const TableRow& row) {
    UpgradeStep step;
    step.upLevel = GetIntVar("upLevel", row);
    step.price = GetIntVar("price", row);
    step.damage = GetIntVar("damage", row);
    step.rechargeTime = GetFloatVar("rechargeTime", row);
    step.clipSize = GetIntVar("clipSize", row);
    step.clipPrice = GetIntVar("clipPrice", row);
    step.defaultClip = GetIntVar("defaultClip", row);
    step.bulletPart = GetIntVar("bulletPart", row);
    step.damageTime = GetFloatVar("damageTime", row);
    step.radiusDmg = GetFloatVar("radiusDmg", row);
    step.minPercentAffect = GetIntVar("minPercentAffect", row);
    step.accuracy = GetFloatVar("accuracy", row);
    step.chance = GetIntVar("chance", row);
    step.penetration = GetIntVar("penetration", row);
    step.bulletSet = GetIntVar("bulletSet", row);
    step.shotSetPause = GetFloatVar("shotSetPause", row);
    step.shotPause = GetFloatVar("shotPause", row);
    step.distanceShot = GetFloatVar("distanceShot", row);
    return step;
}

std::string_view ReadCVSWeapon::Cell(std::string_view column, const TableRow& row) const {
    return CellOf(keysData, row, column, *strReader);
}

int ReadCVSWeapon::GetIntVar(std::string_view key_name, const TableRow& data_values) {
    int value = IntegerCell(Cell(key_name, data_values), key_name, *strReader);
    engine::Log::Debug(key_name, " = ", value);
    return value;
}

std::string ReadCVSWeapon::GetStrVar(std::string_view key_name, const TableRow& data_values) {
    std::string value(Cell(key_name, data_values));
    engine::Log::Debug(key_name, " = ", value);
    return value;
}

float ReadCVSWeapon::GetFloatVar(std::string_view key_name, const TableRow& data_values) {
    return LoggedCommaDecimal(key_name, Cell(key_name, data_values), *strReader);
}

// Blank text matches no name and throws, unlike a blank number cell, which reads 0.
GunType ReadCVSWeapon::GetGunTypeVar(std::string_view key_name, const TableRow& data_values) {
    std::string_view text = Cell(key_name, data_values);
    engine::Log::Debug(key_name, " = ", text);
    for (const auto& [name, type] : kGunTypeNames) {
        if (name == text) return type;
    }
    throw strReader->Problem(
        key_name, "\"" + std::string(text) + "\" is not a gun type name of the weapon table");
}

}  // namespace lastwall::importer
