#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/weapon_data.h"
#include "tools/import/import_tool.h"
#include "tools/import/table_file.h"

namespace lastwall::importer {

// Imports "weaponData.tsv" (header line 5, then blocks of 7 lines, one block per weapon) into one
// weapon resource per block: the block's first line holds the weapon's columns and upgrade step
// 0, the next six lines steps 1 to 6. Decimals use the comma only.
class ReadCVSWeapon : public ImportTool {
public:
    void Start() override;

    // The whole import; a table problem throws TableError.
    void ReadCSVfile();
    void GetKeys(const TableRow& data_values);
    std::optional<TableRow> GetNewString();
    // One weapon block starting at `d_v`; reads the block's other six lines itself.
    void ProceedDataFile(const TableRow& d_v);

    int GetIntVar(std::string_view key_name, const TableRow& data_values);
    std::string GetStrVar(std::string_view key_name, const TableRow& data_values);
    float GetFloatVar(std::string_view key_name, const TableRow& data_values);
    // The gun type names of the table; any other text reads Pistol, with a warning.
    GunType GetGunTypeVar(std::string_view key_name, const TableRow& data_values);

    TableKeys keysData;
    int keysString = 5;
    int16_t upgrade_weapon_count = 7;
    std::string filePath;
    WeaponData weaponData;
    UpgradeStep upgradeStepInfo;
    std::vector<UpgradeStep> upgradeStepList;
    std::optional<TableFile> strReader;
    bool endOfFile = false;

private:
    UpgradeStep ReadStep(const TableRow& row);
    std::string_view Cell(std::string_view column, const TableRow& row) const;
};

}  // namespace lastwall::importer
