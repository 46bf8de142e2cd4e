#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/io_json_stores.h"
#include "core/tables/save_level_2_cvs.h"
#include "core/tables/scratch_runtime.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "tools/import/calc_progression_editor.h"

namespace lastwall::importer {

// One table line from its cells.
inline std::string Line(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
    return line;
}

// Runs one importer in a tool scene over a scratch folder: the table is written to `tables/`,
// the records land in the scratch resource folder and are read back through the stores.
class ImportFixture : public ::testing::Test {
protected:
    void WriteTable(const std::string& name, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        scratch.WriteFile("tables/" + name, text);
    }

    // Builds the tool scene with the stores and the importer and runs its first frame;
    // `configure` sees the importer before its first frame.
    template <class Importer>
    Importer* RunImporter(const std::function<void(Importer&)>& configure = {}) {
        Importer* importer = nullptr;
        scratch.RunScene([&] {
            AddDataTableStores(*engine::CreateObject("DataTableStores"));
            engine::CreateObject("Curves")->AddComponent<CalcProgressionEditor>();
            importer = engine::CreateObject("Importer")->AddComponent<Importer>();
            importer->tablesFolder = scratch.root() / "tables";
            if (configure) configure(*importer);
        });
        return importer;
    }

    template <class Record, class Store>
    std::optional<Record> Read(int number) {
        return Store::Instance->template GetDataForNum<Record>(number, "");
    }

    bool Exists(const std::string& relative) const {
        return std::filesystem::exists(scratch.root() / relative);
    }

    testing::ScratchRuntime scratch;
    engine::LogCapture log;
};

}  // namespace lastwall::importer
