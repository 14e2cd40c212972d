// Run frames in a window under Xvfb (a 1024 x 768 screen) with the renderer the game gets there (no
// GPU: Mesa's software rasteriser, held to one thread by LP_NUM_THREADS=1) and the default window
// size, while a finger drags the bar: a mid-game run at stage 150 and the worst case a player can
// reach (stage 2000, 100 weapons, triple and big arrows). Every frame advances the game by the same
// 1/60 s and the drag is queued frame by frame, so every run of a build plays, and times, the same
// frames: no real time reaches the game. Each frame is timed from the window's events
// to the presented picture (the wait for the next frame left out) and split into the update (input,
// timers, actions, physics), the draw (the scene handed to the renderer) and the show (SDL's present:
// where the rasteriser fills the window). Meant to stay within 16.7 ms at the 99th percentile in the
// worst case and 8 ms mid-game. Run it pinned to one core (`taskset -c N`) for steady figures.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <fstream>
#include <memory>
#include <string>

#include "bench/support/RunBench.h"
#include "engine/app/AppDelegate.h"
#include "engine/app/Display.h"
#include "engine/input/TouchDispatcher.h"
#include "run/field/player/Player.h"
#include "run/field/player/PlayerManager.h"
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

// The X server and the window, shared by every case of the process.
struct Window {
    VirtualScreen screen;
    std::unique_ptr<eng::Display> display;
    std::string error;

    Window() {
        if (!onPath("Xvfb")) { error = "Xvfb is needed"; return; }
        if (!screen.start()) { error = "no X server could be started"; return; }
        setenv("DISPLAY", screen.display().c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("LP_NUM_THREADS", "1", 0);
        // Which renderer: the one the game gets in a window (Mesa's software rasteriser under Xvfb),
        // unless SKIRMORA_BENCH_RENDERER names an SDL render driver ("software").
        if (const char* driver = getenv("SKIRMORA_BENCH_RENDERER")) setenv("SDL_RENDER_DRIVER", driver, 1);
        display = eng::createWindowDisplay(eng::WindowOptions{}, error);
    }
    static Window& shared() {
        static Window window;
        return window;
    }
};

// A finger on the field sweeping the bar to and fro across the screen, 20 units a frame, as the
// window's mouse would: pressed at each end of a sweep, moved once a frame, lifted at the other end
// (a press made while the run is still coming on screen is not lost for the rest of it).
class Drag {
public:
    void frame() {
        eng::TouchDispatcher& touches = eng::Director::shared().touchDispatcher();
        if (x_ >= kRight || x_ <= kLeft || !down_) {
            if (down_) touches.queueEnded({x_, kY});
            dx_ = x_ >= kRight ? -kStep : kStep;
            touches.queueBegan({x_, kY});
            down_ = true;
        }
        x_ += dx_;
        touches.queueMoved({x_, kY});
    }

private:
    static constexpr float kLeft = 200, kRight = 1040, kY = 1000, kStep = 20;
    float x_ = 620, dx_ = kStep;
    bool down_ = false;
};

// `warmUp` frames shown untimed (pictures reach the renderer on first use), then the timed ones.
// SKIRMORA_BENCH_FRAMES names a file that receives every timed frame's milliseconds, one a line (the
// same frames in every run, so two builds compare frame by frame).
void timeFrames(benchmark::State& state, Window& window, int warmUp, const char* name) {
    QuietDelegate delegate;
    Drag drag;
    eng::Director::shared().setDrawHook([&window] { window.display->present(); });
    for (int i = 0; i < warmUp; ++i) {
        window.display->pumpEvents(delegate);
        drag.frame();
        eng::Director::shared().mainLoop(BenchRun::kDt);
    }
    std::vector<double> total, update, draw, show;
    for (auto _ : state) {
        const double start = BenchRun::nowMs();
        window.display->pumpEvents(delegate);
        drag.frame();
        eng::Director::shared().mainLoop(BenchRun::kDt);
        const double frame = BenchRun::nowMs() - start;
        const eng::Display::PresentTimes split = window.display->lastPresentTimes();
        total.push_back(frame);
        draw.push_back(split.drawMs);
        show.push_back(split.showMs);
        update.push_back(frame - split.drawMs - split.showMs);
    }
    eng::Director::shared().setDrawHook(nullptr);
    if (const char* path = getenv("SKIRMORA_BENCH_FRAMES")) {
        std::ofstream out(path, std::ios::app);
        out << name << "\n";
        for (double ms : total) out << ms << "\n";
    }
    state.counters["median_ms"] = BenchRun::percentile(total, 0.5);
    state.counters["p99_ms"] = BenchRun::percentile(total, 0.99);
    state.counters["update_median_ms"] = BenchRun::percentile(update, 0.5);
    state.counters["draw_median_ms"] = BenchRun::percentile(draw, 0.5);
    state.counters["show_median_ms"] = BenchRun::percentile(show, 0.5);
    state.counters["update_p99_ms"] = BenchRun::percentile(update, 0.99);
    state.counters["draw_p99_ms"] = BenchRun::percentile(draw, 0.99);
    state.counters["show_p99_ms"] = BenchRun::percentile(show, 0.99);
    state.counters["stage"] = BenchRun::bricks()->getNowStage();
    state.counters["bar_x"] = GameDirector::getInstance()->getPlayerMng()->getPlayer()->getPositionX();
}

void BM_WindowFrameMidGame(benchmark::State& state) {
    Window& window = Window::shared();
    if (!window.display) {
        state.SkipWithError(window.error.c_str());
        return;
    }
    BenchRun::start(RunLoadout::midGame(), 150);
    timeFrames(state, window, 120, "mid-game");     // the start and the first throws
}
// Ten seconds of play.
BENCHMARK(BM_WindowFrameMidGame)->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_WindowFrameWorstCase(benchmark::State& state) {
    Window& window = Window::shared();
    if (!window.display) {
        state.SkipWithError(window.error.c_str());
        return;
    }
    if (!BenchRun::startWorstCase()) {
        state.SkipWithError("no seed gives a stage-2000 wave of 18 bricks");
        return;
    }
    timeFrames(state, window, 60, "worst case");
}
BENCHMARK(BM_WindowFrameWorstCase)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
