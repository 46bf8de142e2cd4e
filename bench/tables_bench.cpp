// The data tables: reading every record the game loads at start from the packaged resources
// (decrypt and parse: 6 weapons, 14 boosters, 11 defenders, 7 units and the locale table), and
// one full import of the design tables. Goal: the start-up records in under 5 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/tables/booster_data.h"
#include "core/tables/defender_data.h"
#include "core/tables/io_json_stores.h"
#include "core/tables/locale_data.h"
#include "core/tables/unit_data.h"
#include "core/tables/weapon_data.h"
#include "engine/engine.h"
#include "support/build_paths.h"
#include "tools/import/import_scene.h"

namespace {

using namespace lastwall;

// The caller must keep the returned runtime alive for as long as it reads from the stores, because
// they live on an object in its scene. The scene is registered and loaded only once the runtime
// exists.
std::unique_ptr<engine::Runtime> StoreRuntime(const std::string& resourceDir) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    engine::RuntimeOptions options;
    options.resourceDir = resourceDir;
    auto runtime = std::make_unique<engine::Runtime>(options);
    engine::SceneManager::Register("Stores", 0, [](engine::Scene&) {
        AddDataTableStores(*engine::CreateObject("DataTableStores"));
    });
    runtime->LoadSceneNow("Stores");
    return runtime;
}

// Reads records 0 to count - 1 through the store's shared instance and returns how many were
// found, each success adding 1. The store must already have been created by a loaded scene.
template <class Record, class Store>
int ReadAll(int count) {
    int read = 0;
    for (int i = 0; i < count; ++i)
        read += Store::Instance->template GetDataForNum<Record>(i, "").has_value();
    return read;
}

void BM_StartUpRecords(benchmark::State& state) {
    // The resources come from the build folder, so they must have been built first. Starting the
    // runtime and loading the stores stay outside the timing.
    auto runtime = StoreRuntime(lastwall::testing::BinaryDir() + "/resources");
    for (auto _ : state) {
        int read = ReadAll<WeaponData, IOJsonWeapon>(6) + ReadAll<BoosterData, IOJsonBooster>(14) +
                   ReadAll<DefenderData, IOJsonDefender>(11) + ReadAll<UnitData, IOJsonUnit>(7) +
                   ReadAll<LocaleData, IOJsonLocale>(1);
        // 39 is the sum of the counts above: 6 + 14 + 11 + 7 + 1. When a table gains a record, its
        // count and this total must change together; a record beyond the count is simply not read.
        if (read != 39) state.SkipWithError("a packaged record is missing; build the resources");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_StartUpRecords)->Unit(benchmark::kMillisecond);

void BM_FullImport(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    std::string folder =
        (std::filesystem::temp_directory_path() / "lastwall-import-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    engine::RuntimeOptions options;
    // Resources and saved data get separate folders under the temporary one, so a single removal
    // at the end clears both.
    options.resourceDir = folder + "/resources";
    options.dataDir = folder + "/data";
    engine::Runtime runtime(options);
    importer::RegisterImportScene(lastwall::testing::SourceDir() + "/content/tables");
    for (auto _ : state) {
        // Loading the scene again starts a new import in each iteration. They all use the same
        // folders, so later ones run over the results of the first.
        runtime.LoadSceneNow(importer::kImportSceneName);
        runtime.Step();
        if (!importer::EveryImportSucceeded())
            state.SkipWithError("a design table failed to import");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FullImport)->Unit(benchmark::kMillisecond);

}  // namespace
