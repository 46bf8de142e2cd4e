// Per-frame overhead of the engine: a frame with 10,000 components that have a per-frame
// callback against a plain loop of virtual calls over the same components, and a frame with
// 10,000 waiting routines. "ratio" is a frame's time divided by that plain loop's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/engine.h"

namespace {

constexpr int kCount = 10000;

struct Mover : engine::Component {
    float value = 0;
    void Update() override { value += 1.0f; }
};

// The same components updated by a loop of virtual calls written by hand: what remains of the
// engine's frame beyond that is its overhead.
double PlainLoopSecondsPerFrame(const std::vector<engine::Component*>& objects) {
    constexpr int kFrames = 2000;
    auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) {
        for (engine::Component* o : objects) o->Update();
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           kFrames;
}

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void ReportRatio(benchmark::State& state, double start, double plain) {
    double perFrame = (Now() - start) / static_cast<double>(state.iterations());
    state.counters["ratio"] = perFrame / plain;
}

std::vector<engine::Component*> AddMovers() {
    std::vector<engine::Component*> movers;
    for (int i = 0; i < kCount; ++i)
        movers.push_back(engine::CreateObject("Mover")->AddComponent<Mover>());
    return movers;
}

void PlainVirtualLoop(benchmark::State& state) {
    engine::Runtime runtime;
    auto movers = AddMovers();
    for (auto _ : state) {
        for (engine::Component* o : movers) o->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

void EngineFrameWithUpdatingComponents(benchmark::State& state) {
    engine::Runtime runtime;
    auto movers = AddMovers();
    double plain = PlainLoopSecondsPerFrame(movers);
    runtime.Step();  // first frame runs Start
    double start = Now();
    for (auto _ : state) runtime.Step();
    ReportRatio(state, start, plain);
}
BENCHMARK(EngineFrameWithUpdatingComponents)->Unit(benchmark::kMicrosecond);

struct Host : engine::Component {};

void EngineFrameWithWaitingRoutines(benchmark::State& state) {
    engine::Runtime runtime;
    auto movers = AddMovers();
    double plain = PlainLoopSecondsPerFrame(movers);
    auto* host = engine::CreateObject("Host")->AddComponent<Host>();
    for (int i = 0; i < kCount; ++i)
        host->StartCoroutine([]() -> engine::Routine {
            while (true) co_await engine::WaitForSeconds{1e6f};
        }());
    runtime.Step();
    double start = Now();
    for (auto _ : state) runtime.Step();
    ReportRatio(state, start, plain);
}
BENCHMARK(EngineFrameWithWaitingRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
