// The room level import: reading and splitting the room balance table alone (the baseline), and
// the whole import of its 164 rows (generation, the win check and the files). Goal: the whole
// import in under 1 s.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/tables/io_json_stores.h"
#include "engine/engine.h"
#include "support/build_paths.h"
#include "tools/import/read_cvs_room_levels.h"
#include "tools/import/table_file.h"

namespace {

using namespace lastwall;

// Built once when the program starts, so joining the path is in neither benchmark's time.
const std::string kTable = lastwall::testing::SourceDir() + "/content/tables/roomLevelsData.tsv";

void BM_RoomTableRead(benchmark::State& state) {
    for (auto _ : state) {
        // The table is opened anew in each iteration, since NextLine runs through it once; opening
        // the file is thus part of the baseline.
        importer::TableFile table(kTable);
        size_t cells = 0;
        while (std::optional<std::string> line = table.NextLine())
            cells += importer::TableFile::SplitCells(*line).size();
        // The sum of the cells exists to give the splitting a result that the compiler cannot
        // discard.
        benchmark::DoNotOptimize(cells);
    }
}
BENCHMARK(BM_RoomTableRead)->Unit(benchmark::kMillisecond);

void BM_RoomImport(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    std::string folder =
        (std::filesystem::temp_directory_path() / "lastwall-rooms-XXXXXX").string();
    // mkdtemp replaces the six X's inside the string itself, so `folder` holds the real path
    // afterwards and can be used for the options and the removal.
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    engine::RuntimeOptions options;
    // The runtime's resources point to the temporary folder, which keeps the import away from the
    // project's own.
    options.resourceDir = folder;
    engine::Runtime runtime(options);
    // This runs at every load of the scene. The stores are created before the importer that works
    // with them.
    engine::SceneManager::Register("RoomImport", 0, [](engine::Scene&) {
        AddDataTableStores(*engine::CreateObject("DataTableStores"));
        engine::CreateObject("RoomLevelImport")
            ->AddComponent<importer::ReadCVSRoomLevels>()
            ->tablesFolder = lastwall::testing::SourceDir() + "/content/tables";
    });
    for (auto _ : state) {
        runtime.LoadSceneNow("RoomImport");
        // The outcome is looked up after the step, which gives the freshly loaded importer its
        // frame to run in.
        runtime.Step();
        auto* import = engine::FindObjectOfType<importer::ReadCVSRoomLevels>();
        if (!import || !import->importSucceeded()) state.SkipWithError("the room import failed");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RoomImport)->Unit(benchmark::kMillisecond);

}  // namespace
