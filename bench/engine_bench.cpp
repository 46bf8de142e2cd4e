// Per-frame overhead of the engine: a frame with 10,000 components that have a per-frame
// callback against a plain loop of virtual calls over the same components, and a frame with
// 10,000 waiting routines. "ratio" is a frame's time divided by that plain loop's; "frame_us" is
// a frame's time (the benchmark's own time holds the plain loops run beside the frames). Goal:
// a ratio of 1.1 or less.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "thread_clock.h"

namespace {

constexpr int kCount = 10000;

struct Mover : engine::Component {
    float value = 0;
    void Update() override { value += 1.0f; }
};

// The same components updated by a loop of virtual calls written by hand: what remains of the
// engine's frame beyond that is its overhead.
void PlainLoop(const std::vector<engine::Component*>& objects) {
    for (engine::Component* o : objects) o->Update();
    benchmark::ClobberMemory();
}

// Each iteration runs a few frames and then as many plain loops, both timed on the thread's CPU
// clock, so a busy machine weighs on both alike and "ratio" compares them under the same load.
void FramesAgainstPlainLoop(benchmark::State& state, engine::Runtime& runtime,
                            const std::vector<engine::Component*>& objects) {
    constexpr int kFrames = 8;
    double frames = 0, plain = 0;
    for (auto _ : state) {
        const double start = bench::ThreadSeconds();
        for (int i = 0; i < kFrames; ++i) runtime.Step();
        const double middle = bench::ThreadSeconds();
        for (int i = 0; i < kFrames; ++i) PlainLoop(objects);
        frames += middle - start;
        plain += bench::ThreadSeconds() - middle;
    }
    state.counters["frame_us"] = frames / static_cast<double>(state.iterations() * kFrames) * 1e6;
    state.counters["ratio"] = frames / plain;
    state.counters["goal_ratio"] = 1.1;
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
    for (auto _ : state) PlainLoop(movers);
}
BENCHMARK(PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

void EngineFrameWithUpdatingComponents(benchmark::State& state) {
    engine::Runtime runtime;
    auto movers = AddMovers();
    runtime.Step();  // first frame runs Start
    FramesAgainstPlainLoop(state, runtime, movers);
}
BENCHMARK(EngineFrameWithUpdatingComponents)->Unit(benchmark::kMicrosecond);

struct Host : engine::Component {};

void EngineFrameWithWaitingRoutines(benchmark::State& state) {
    engine::Runtime runtime;
    auto movers = AddMovers();
    auto* host = engine::CreateObject("Host")->AddComponent<Host>();
    for (int i = 0; i < kCount; ++i)
        host->StartCoroutine([]() -> engine::Routine {
            while (true) co_await engine::WaitForSeconds{1e6f};
        }());
    runtime.Step();
    FramesAgainstPlainLoop(state, runtime, movers);
}
BENCHMARK(EngineFrameWithWaitingRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
