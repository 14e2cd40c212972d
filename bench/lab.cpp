// The balance lab's speed, whole processes as ./dev lab runs them: one simulated player's 50 runs
// (menu and purchases included) on one core, meant to take at most 15 s (100 times real time); and the
// sweep's throughput in runs a second with 1, 2 and 4 worker processes, meant to grow in step with
// them (each worker then plays as fast as the one alone).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/TimedSpawn.h"

namespace {

// The lab with `args`, quiet; the wall time in seconds, or -1 on failure.
double runLab(const std::vector<std::string>& args) {
    std::vector<std::string> all = {SKIRMORA_LAB_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    for (const char* quiet : {"--quiet", "--csv", "/dev/null"}) all.emplace_back(quiet);
    return timedSpawn(std::move(all), false);
}

void BM_LabPlayerOf50Runs(benchmark::State& state) {
    for (auto _ : state) {
        const double seconds = runLab({"--players", "1", "--runs", "50", "--workers", "1", "--seed", "31"});
        if (seconds < 0) {
            state.SkipWithError("the lab failed");
            return;
        }
        state.SetIterationTime(seconds);
        state.counters["runs_per_s"] = 50 / seconds;
    }
}
BENCHMARK(BM_LabPlayerOf50Runs)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

// Two players a worker, so every worker has the same work whatever their number.
void BM_LabSweepThroughput(benchmark::State& state) {
    const int workers = static_cast<int>(state.range(0));
    const int runs = 10, players = 2 * workers;
    for (auto _ : state) {
        const double seconds = runLab({"--players", std::to_string(players), "--runs", std::to_string(runs), "--workers",
                                       std::to_string(workers), "--seed", "31"});
        if (seconds < 0) {
            state.SkipWithError("the lab failed");
            return;
        }
        state.SetIterationTime(seconds);
        state.counters["runs_per_s"] = players * runs / seconds;
        state.counters["runs_per_s_per_worker"] = players * runs / seconds / workers;
    }
}
BENCHMARK(BM_LabSweepThroughput)->Arg(1)->Arg(2)->Arg(4)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
