// The shop's first frame: its 31 cards made from their templates and loaded from the catalogue
// and the saved records, against making the same cards without loading them. Goal: at most 3x
// the cards' making and under 5 ms; the counter x_raw gives the ratio measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "content/scenes/scene_registry.h"
#include "content/templates/shop_cards.h"
#include "core/profile/player_profile.h"
#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "home/shop/shop_item_generic.h"

namespace {

using namespace lastwall;
namespace fs = std::filesystem;

// The real game booted to its home scene over a fresh data folder, for the catalogue, the
// icons and the texts the cards read.
struct HomeGame {
    fs::path data = fs::temp_directory_path() / "lastwall-shop-bench";
    std::unique_ptr<engine::Runtime> runtime;
    engine::Transform* canvas = nullptr;
    HomeGame() {
        fs::remove_all(data);
        runtime =
            std::make_unique<engine::Runtime>(engine::RuntimeOptions{.dataDir = data.string()});
        content::RegisterScenes();
        runtime->LoadSceneNow("Start");
        runtime->RunUntil([] { return engine::SceneManager::GetActiveScene().name == "Menu"; }, 10);
        runtime->RunFrames(3);
        PlayerProfile::gameData->LevelReached = 7;
        engine::GameObject* home = engine::GameObject::Find("/HomeMenu$$/SafeArea");
        canvas = home ? home->transform() : nullptr;
    }
    ~HomeGame() {
        runtime.reset();
        fs::remove_all(data);
    }
};

// Makes every card of the shop under a fresh parent; loads them when asked. Returns the parent.
engine::GameObject* MakeCards(engine::Transform* canvas, bool load) {
    engine::GameObject* parent = engine::CreateObject("BenchCards", canvas);
    parent->AddComponent<engine::RectTransform>();
    const struct {
        const engine::Template& card;
        int count;
    } kinds[] = {{content::WeaponCardTemplate(), PlayerProfile::countWeaponsSetup},
                 {content::BoosterCardTemplate(), PlayerProfile::countBoostersSetup},
                 {content::DefenderCardTemplate(), PlayerProfile::countDefendersSetup}};
    for (const auto& kind : kinds) {
        for (int i = 0; i < kind.count; ++i) {
            engine::GameObject* copy = engine::Instantiate(kind.card, parent->transform());
            auto* card = copy->GetComponent<ShopItemGeneric>();
            card->idItem = i;
            if (load) card->Start();
        }
    }
    return parent;
}

// Seconds per run of `make`, each run's objects removed between runs.
template <class Make>
double Timed(HomeGame& game, Make make, int runs) {
    double total = 0;
    for (int i = 0; i < runs; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        engine::GameObject* parent = make();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        engine::Destroy(parent);
        game.runtime->Step();
    }
    return total / runs;
}

void BM_ShopFirstFrame(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    HomeGame game;
    if (!game.canvas) {
        state.SkipWithError("the home scene did not load");
        return;
    }
    const double raw = Timed(
        game, [&] { return MakeCards(game.canvas, false); }, 20);
    double loading = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double one = Timed(
            game, [&] { return MakeCards(game.canvas, true); }, 1);
        state.ResumeTiming();
        loading += one;
        state.SetIterationTime(one);
    }
    state.counters["x_raw"] = loading / static_cast<double>(state.iterations()) / raw;
    state.counters["ms"] = loading / static_cast<double>(state.iterations()) * 1000;
}
BENCHMARK(BM_ShopFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
