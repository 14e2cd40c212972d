// The balance lab's speed, whole processes as ./dev lab runs them: one simulated player's 50 runs
// (menu and purchases included) on one core, meant to take at most 15 s (100 times real time); and the
// sweep's throughput in runs a second with 1, 2 and 4 worker processes, meant to grow in step with
// them (each worker then plays as fast as the one alone).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The lab with `args`, quiet; the wall time in seconds, or -1 on failure.
double runLab(std::vector<std::string> args) {
    args.insert(args.begin(), SKIRMORA_LAB_BINARY);
    args.insert(args.end(), {"--quiet", "--csv", "/dev/null"});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&quiet);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(end - start).count();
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
