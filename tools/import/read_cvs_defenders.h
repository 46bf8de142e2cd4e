#pragma once

#include "core/tables/defender_data.h"
#include "tools/import/read_cvs_data.h"

namespace lastwall::importer {

// Imports "defendersData.tsv" (header line 3, 11 rows) into one defender resource per row.
class ReadCVSDefenders : public ReadCVSData {
public:
    void Start() override;
    void ProceedDataFile(const TableRow& d_v) override;

    // A DEFENDERTYPE or TYPEBUY value name or number; anything else stops the import.
    DEFENDERTYPE GetTypeVar(std::string_view key_name, const TableRow& data_values);
    TYPEBUY GetTypeBuyVar(std::string_view key_name, const TableRow& data_values);

    DefenderData tableData;
};

}  // namespace lastwall::importer
