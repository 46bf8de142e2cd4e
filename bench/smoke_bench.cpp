/*
 * Times a loop with no real work, showing the harness's per-iteration cost.
 */
#include <benchmark/benchmark.h>
static void Noop(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(0);
}
BENCHMARK(Noop);
