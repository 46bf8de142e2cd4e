#pragma once

#include "core/tables/booster_data.h"
#include "tools/import/read_cvs_data.h"

namespace lastwall::importer {

// Imports "boostersData.tsv" (header line 3, 14 rows) into one booster resource per row.
class ReadCVSBoosters : public ReadCVSData {
public:
    void Start() override;
    void ProceedDataFile(const TableRow& d_v) override;

    // The effect names of the table; any other text reads EXPLODE, with a warning.
    EffectType GetEffectTypeVar(std::string_view key_name, const TableRow& data_values);

    BoosterData tableData;
};

}  // namespace lastwall::importer
