// The whole program from its start to the end of its first frame, headless, as a player's launch
// would be: a process started, the settings and the player data opened (created on the first launch),
// the first scene built and one frame run, then quit. Meant to stay within 200 ms. A first launch
// (an empty data directory) and a later one are timed apart.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/TimedSpawn.h"

namespace {

std::string tempDir() {
    std::string pattern = "/tmp/skirmora-bench-XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// Runs the game on `dataDir` for one frame; the wall time in milliseconds, or -1 on failure.
double launchOnce(const std::string& dataDir, const std::string& script) {
    std::vector<std::string> args = {SKIRMORA_BINARY, "--headless", "--data-dir", dataDir, "--script", script};
    const double seconds = timedSpawn(args, true);
    return seconds < 0 ? -1 : seconds * 1000;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    const bool firstLaunch = state.range(0) == 0;
    std::string dir = tempDir();
    std::string script = dir + "/one-frame.txt";
    std::ofstream(script) << "frames 1\nquit\n";
    std::vector<double> times;
    for (auto _ : state) {
        std::string data = dir + "/data";
        if (firstLaunch) std::filesystem::remove_all(data);
        double ms = launchOnce(data, script);
        if (ms < 0) {
            state.SkipWithError("the game did not run its first frame");
            break;
        }
        times.push_back(ms);
    }
    std::filesystem::remove_all(dir);
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        state.counters["median_ms"] = times[times.size() / 2];
        state.counters["worst_ms"] = times.back();
    }
}
BENCHMARK(BM_StartToFirstFrame)->Arg(0)->ArgName("later_launch")->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstFrame)->Arg(1)->ArgName("later_launch")->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
