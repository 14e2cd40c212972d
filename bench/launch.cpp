// The whole program from its start to the end of its first frame, headless, as a player's launch
// would be: a process started, the settings and the player data opened (created on the first launch),
// the first scene built and one frame run, then quit. Meant to stay within 200 ms. A first launch
// (an empty data directory) and a later one are timed apart.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string tempDir() {
    std::string pattern = "/tmp/skirmora-bench-XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// Runs the game on `dataDir` for one frame; the wall time in milliseconds, or -1 on failure.
double launchOnce(const std::string& dataDir, const std::string& script) {
    std::vector<std::string> args = {SKIRMORA_BINARY, "--headless", "--data-dir", dataDir, "--script", script};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&quiet);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double, std::milli>(end - start).count();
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
