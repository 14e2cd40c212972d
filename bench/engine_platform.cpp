#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/ConfigFile.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/FileUtils.h"

using namespace eng;

namespace {

// A writable directory of the benchmark's own, removed at the end.
struct BenchDir {
    BenchDir() {
        std::string pattern = "/tmp/skirmora-bench-XXXXXX";
        path = std::string(mkdtemp(pattern.data())) + "/";
        FileUtils::shared().setWritablePath(path);
        SettingsStore::shared().reload();
        // About as many keys as the game keeps: flags, per-weapon markers, per-stage markers.
        for (int i = 0; i < 60; ++i) SettingsStore::shared().setBool("firststart" + std::to_string(i * 10), true);
        SettingsStore::shared().flush();
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

// What every frame pays when nothing changed and nothing is in flight. Target: under 1 µs.
void BM_FrameStartServicesIdle(benchmark::State& state) {
    BenchDir dir;
    for (auto _ : state) {
        HttpClient::shared().poll();
        SettingsStore::shared().flushIfDirty();
    }
}
BENCHMARK(BM_FrameStartServicesIdle);

// A frame in which one setting changed: the whole file is rewritten, flushed to disk and renamed.
// Target: under 5 ms, so a tap that changes a setting does not drop a frame on a typical disk.
void BM_SettingChangedInAFrame(benchmark::State& state) {
    BenchDir dir;
    int value = 0;
    for (auto _ : state) {
        SettingsStore::shared().setInt("selectstagenum", ++value);
        SettingsStore::shared().flushIfDirty();
    }
}
BENCHMARK(BM_SettingChangedInAFrame)->Unit(benchmark::kMicrosecond);

// Parsing a settings file near the size bound: the duplicate-key check must stay linear, so a large
// damaged file is refused (or a large one read) in milliseconds. Target: under 50 ms for 60,000 keys.
void BM_ParseLargeSettingsFile(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < state.range(0); ++i) text += "key" + std::to_string(i) + " = 1\n";
    for (auto _ : state) {
        std::vector<ConfigEntry> entries;
        std::string error;
        benchmark::DoNotOptimize(ConfigFile::parse(text, "bench", entries, error));
    }
}
BENCHMARK(BM_ParseLargeSettingsFile)->Arg(1000)->Arg(60000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
