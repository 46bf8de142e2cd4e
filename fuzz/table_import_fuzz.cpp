// One design table (FUZZ_TABLE) through its importer (FUZZ_IMPORTER), both set by the build: the
// importer runs in a tool scene with the data-table stores, as the import tool runs it.
#include "core/tables/io_json_stores.h"
#include "engine/core/game_object.h"
#include "fuzz_support.h"
#include "tools/import/calc_progression_editor.h"
#include "tools/import/read_cvs.h"
#include "tools/import/read_cvs_boosters.h"
#include "tools/import/read_cvs_defenders.h"
#include "tools/import/read_cvs_dialogue.h"
#include "tools/import/read_cvs_locale.h"
#include "tools/import/read_cvs_room_levels.h"
#include "tools/import/read_cvs_units.h"
#include "tools/import/read_cvs_weapon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using namespace lastwall;
    auto& scratch = fuzz::Scratch::Get();
    const std::filesystem::path tables = scratch.root() / "tables";
    scratch.WriteFile(tables / FUZZ_TABLE, bytes, size);
    scratch.RunScene([&tables] {
        AddDataTableStores(*engine::CreateObject("DataTableStores"));
        engine::CreateObject("Curves")->AddComponent<importer::CalcProgressionEditor>();
        engine::CreateObject("Importer")->AddComponent<importer::FUZZ_IMPORTER>()->tablesFolder =
            tables;
    });
    return 0;
}
