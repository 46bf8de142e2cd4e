/*
 * Sets up the tool scene that imports the design tables, and reports how the imports went.
 * RegisterImportScene only hands over a builder; when that runs, it creates the stores and the
 * curve manager ahead of the importers, which read their tables on the first frame. The two report
 * functions search the live objects, so their answers count only after that frame.
 */
#include "tools/import/import_scene.h"

#include "core/tables/io_json_stores.h"
#include "core/tables/save_level_2_cvs.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "tools/import/calc_progression_editor.h"
#include "tools/import/read_cvs.h"
#include "tools/import/read_cvs_boosters.h"
#include "tools/import/read_cvs_defenders.h"
#include "tools/import/read_cvs_dialogue.h"
#include "tools/import/read_cvs_locale.h"
#include "tools/import/read_cvs_room_levels.h"
#include "tools/import/read_cvs_units.h"
#include "tools/import/read_cvs_weapon.h"

namespace lastwall::importer {
namespace {

template <class Importer>
void AddImporter(const char* name, const std::filesystem::path& tablesFolder) {
    // The folder is set once AddComponent has returned, so code that runs during that call does
    // not see it yet.
    engine::CreateObject(name)->AddComponent<Importer>()->tablesFolder = tablesFolder;
}

}  // namespace

void RegisterImportScene(const std::filesystem::path& tablesFolder,
                         const RoomImportSettings& rooms) {
    // Both captures are copies, since the builder may run after the caller's arguments are gone.
    engine::SceneManager::Register(kImportSceneName, 0, [tablesFolder, rooms](engine::Scene&) {
        AddDataTableStores(*engine::CreateObject("DataTableStores"));
        engine::CreateObject("CalcProgressionEditor")->AddComponent<CalcProgressionEditor>();
        AddImporter<ReadCVS>("LevelImport", tablesFolder);
        AddImporter<ReadCVSWeapon>("WeaponImport", tablesFolder);
        AddImporter<ReadCVSBoosters>("BoosterImport", tablesFolder);
        AddImporter<ReadCVSDefenders>("DefenderImport", tablesFolder);
        AddImporter<ReadCVSUnits>("UnitImport", tablesFolder);
        AddImporter<ReadCVSLocale>("LocaleImport", tablesFolder);
        AddImporter<ReadCVSDialogue>("DialogueImport", tablesFolder);
        // Created without AddImporter because it takes two more settings besides the folder.
        auto* roomImport =
            engine::CreateObject("RoomLevelImport")->AddComponent<ReadCVSRoomLevels>();
        roomImport->tablesFolder = tablesFolder;
        roomImport->handMadeFolder = rooms.handMadeFolder;
        roomImport->roomSeed = rooms.seed;
    });
}

// Importers are found through their base type, and one failure makes the answer false. With no
// importer in the scene the answer is true.
bool EveryImportSucceeded() {
    bool succeeded = true;
    for (ImportTool* importer : engine::FindObjectsOfType<ImportTool>()) {
        succeeded = succeeded && importer->importSucceeded();
    }
    return succeeded;
}

std::string RoomImportSummary() {
    ReadCVSRoomLevels* import = engine::FindObjectOfType<ReadCVSRoomLevels>();
    return import ? import->Summary() : "room levels: no import ran";
}

}  // namespace lastwall::importer
