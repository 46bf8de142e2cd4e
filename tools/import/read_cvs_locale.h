#pragma once

#include "core/tables/locale_data.h"
#include "tools/import/read_cvs_data.h"

namespace lastwall::importer {

// Imports "localeData.tsv" (header line 3) into the single localisation resource. Every row
// carries the table's row count in `countRows`, which sets how far the reading goes.
class ReadCVSLocale : public ReadCVSData {
public:
    void Start() override;
    void ProceedDataFile(const TableRow& d_v) override;

    LocaleData tableData;
};

}  // namespace lastwall::importer
