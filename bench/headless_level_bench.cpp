// A headless level as a player's run makes it: the game program plays defence level 5 with the
// hero's hold script for 9,000 frames (150 s of game time), and a second run stops after its
// first frame to weigh the start-up. Both are the child process's CPU time (every thread, user
// and system), so a busy machine taking the processor away does not count. "x_real_time" is
// the game time over the CPU time of the frames beyond the start-up; "start_s" is the start-up.
// Goal: 1000x real time.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/build_paths.h"

namespace {

constexpr int kFrames = 9000;

// The CPU seconds of one run of the game with `frames` frames in a new data folder, or a
// negative value when it did not end with exit 0.
double RunSeconds(int frames) {
    char folder[] = "/tmp/lastwall-level-XXXXXX";
    if (!mkdtemp(folder)) return -1;
    const std::string program = lastwall::testing::BinaryDir() + "/lastwall";
    const std::string script = lastwall::testing::SourceDir() + "/tests/data/hero_hold_level1.txt";
    const std::string frameText = std::to_string(frames);
    std::vector<const char*> args = {
        program.c_str(), "--headless", "--level",         "5",          "--seed", "5",    "--input",
        script.c_str(),  "--frames",   frameText.c_str(), "--data-dir", folder,   nullptr};
    const pid_t child = fork();
    if (child == 0) {
        freopen("/dev/null", "w", stderr);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execv(program.c_str(), const_cast<char* const*>(args.data()));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    const bool ended = child > 0 && wait4(child, &status, 0, &usage) == child;
    std::filesystem::remove_all(folder);
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void HeadlessLevelFive(benchmark::State& state) {
    double level = 0, start = 0;
    for (auto _ : state) {
        const double whole = RunSeconds(kFrames), first = RunSeconds(1);
        if (whole < 0 || first < 0) {
            state.SkipWithError("the game did not end its run with exit 0");
            return;
        }
        level += whole;
        start += first;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["x_real_time"] = (kFrames - 1) / 60.0 / ((level - start) / runs);
    state.counters["start_s"] = start / runs;
    state.counters["goal_x"] = 1000;
}
BENCHMARK(HeadlessLevelFive)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
