#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "tools/import/table_file.h"

namespace lastwall::importer {

// What every importer of the tool scene shares: the folder it reads its table from (a setting of
// the tools) and whether its last import ran to the end of the table.
class ImportTool : public engine::Component {
public:
    std::filesystem::path tablesFolder;

    bool importSucceeded() const { return importSucceeded_; }

protected:
    // Runs an import; a table problem stops it with an error line naming `importer`.
    bool RunImport(std::string_view importer, const std::function<void()>& import) {
        importSucceeded_ = RunTableImport(importer, import);
        return importSucceeded_;
    }

private:
    bool importSucceeded_ = false;
};

}  // namespace lastwall::importer
