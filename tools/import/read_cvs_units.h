#pragma once

#include "core/tables/unit_data.h"
#include "tools/import/read_cvs_data.h"

namespace lastwall::importer {

// Imports "zombieData.tsv" (header line 3, 11 rows) into one enemy unit resource per row.
class ReadCVSUnits : public ReadCVSData {
public:
    void Start() override;
    void ProceedDataFile(const TableRow& d_v) override;

    // An ATTACKTYPE value name or number; anything else stops the import.
    ATTACKTYPE GetAttackTypeVar(std::string_view key_name, const TableRow& data_values);

    UnitData unitData;
};

}  // namespace lastwall::importer
