// A mid-game run in a window under Xvfb, with the renderer the game gets there (no GPU: Mesa's software
// rasteriser) and the default window size:
// the time each frame takes from the window's events to the presented picture (the wait for the
// next frame left out), while the mouse drags the bar. The 99th percentile is meant to stay within
// 16.7 ms, one frame at 60 per second.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "bench/support/RunBench.h"
#include "engine/app/AppDelegate.h"
#include "engine/app/Display.h"
#include "tests/support/VirtualScreen.h"

namespace {

class QuietDelegate : public eng::AppDelegate {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

bool onPath(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

void BM_WindowFrameMidGame(benchmark::State& state) {
    if (!onPath("Xvfb")) {
        state.SkipWithError("Xvfb is needed");
        return;
    }
    VirtualScreen screen;
    if (!screen.start()) {
        state.SkipWithError("no X server could be started");
        return;
    }
    setenv("DISPLAY", screen.display().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Which renderer: the one the game gets in a window (Mesa's software rasteriser under Xvfb), unless
    // SKIRMORA_BENCH_RENDERER names an SDL render driver ("software").
    if (const char* driver = getenv("SKIRMORA_BENCH_RENDERER")) setenv("SDL_RENDER_DRIVER", driver, 1);
    std::string error;
    std::unique_ptr<eng::Display> display = eng::createWindowDisplay(eng::WindowOptions{}, error);
    if (!display) {
        state.SkipWithError(error.c_str());
        return;
    }
    QuietDelegate delegate;
    BenchRun::start(RunLoadout::midGame(), 150);
    eng::Director::shared().setDrawHook([&display] { display->present(); });
    // The mouse sweeps the bar to and fro for the whole measurement.
    const bool mouse = onPath("xdotool");
    if (mouse)
        std::system(("(for i in $(seq 40); do xdotool mousemove 200 600 mousedown 1 mousemove --sync 400 600 "
                     "mousemove 600 600 mousemove 200 600 mouseup 1; done) >/dev/null 2>&1 &"));
    for (int i = 0; i < 120; ++i) {       // the start and the first throws
        display->pumpEvents(delegate);
        eng::Director::shared().mainLoop(BenchRun::kDt);
    }
    std::vector<double> times;
    for (auto _ : state) {
        const double start = BenchRun::nowMs();
        display->pumpEvents(delegate);
        eng::Director::shared().mainLoop(BenchRun::kDt);
        times.push_back(BenchRun::nowMs() - start);
    }
    eng::Director::shared().setDrawHook(nullptr);
    state.counters["median_ms"] = BenchRun::percentile(times, 0.5);
    state.counters["p99_ms"] = BenchRun::percentile(times, 0.99);
    state.counters["mouse"] = mouse;
    display.reset();
}
// Ten seconds of play.
BENCHMARK(BM_WindowFrameMidGame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
