#include <benchmark/benchmark.h>

#include <deque>

#include "core/shell/spawn_system_helper.h"
#include "engine/engine.h"

using lastwall::SpawnSystemHelper;

// 10,000 requests against a pool of 64 bullets, each copy kept busy for the next 48 requests and
// then freed, as bullets are while they fly: every request skips busy copies and reuses a freed
// one, and the pool never grows.
static void BM_PoolRequestsWithReuse(benchmark::State& state) {
    constexpr int kRequests = 10000;
    constexpr int kCopies = 64;
    constexpr size_t kInFlight = 48;
    engine::Log::SetStderr(false);
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    engine::Runtime runtime;
    engine::Template bullet{"Bullet", nullptr};
    auto* pool = engine::CreateObject("Pool")->AddComponent<SpawnSystemHelper>();
    pool->objectsToPreload = {&bullet};
    pool->objectsToPreloadTimes = {kCopies};
    runtime.Step();

    std::deque<engine::GameObject*> inFlight;
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            inFlight.push_back(SpawnSystemHelper::GetNextObject(&bullet, true));
            if (inFlight.size() > kInFlight) {
                inFlight.front()->SetActive(false);
                inFlight.pop_front();
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
}
BENCHMARK(BM_PoolRequestsWithReuse)->Unit(benchmark::kMillisecond);
