// A run's costs on this machine, headless and without drawing:
// - a frame of the worst case a player can reach (every kind at its most copies, 54 shurikens and 46
//   knives, both power passives, triple and big arrows at 12 a second, a stage-2000 wave of 18
//   bricks), also at a boss stage and with the shurikens alone: median and 99th percentile of update
//   plus physics, meant to stay within 1 ms and 4 ms;
// - the frame in which a field-wide blast breaks a wave of 18 bricks, and the next: within 8 ms;
// - the frame in which a boss holding 1,000 stuck arrows dies: meant to stay within 8 ms;
// - the draw traversal of the worst case's frame (median and 99th percentile);
// - a whole 30 s run: within 1 s with a mid-game loadout and 2 s in the worst case, the process's
//   peak memory within 150 MB.
#include <benchmark/benchmark.h>

#include "bench/support/RunBench.h"
#include "engine/base/Random.h"
#include "engine/render/RecordingRenderer.h"
#include "run/field/bricks/Brick.h"
#include "run/field/player/Arrow.h"
#include "run/field/scene/GameLayer.h"
#include "run/field/weapons/Weapon.h"
#include "run/field/weapons/effects/AttackManager.h"

namespace {

constexpr int kWorstStage = BenchRun::kWorstStage;

bool startWorstCase(int lastType = 21) { return BenchRun::startWorstCase(lastType); }

// The same loadout at a boss stage: the wave before it is broken at once.
bool startWorstBoss() {
    eng::Random::shared().seed(1);
    BenchRun::start(RunLoadout::worstCase(), kWorstStage + 9);
    BenchRun::frames(61);
    for (Brick* brick : BenchRun::bricks()->getNowBrickVec()) brick->setHp(0);
    BenchRun::frames(120);
    return BenchRun::bricks()->getNowBrickVec().size() == 1 && BenchRun::bricks()->getNowBrickVec()[0]->getIsBoss();
}

// Arg 0: the real mix at a wave of 18; 1: the same at a boss stage; 2: the shurikens alone.
void BM_RunFrameWorstCase(benchmark::State& state) {
    const int variant = static_cast<int>(state.range(0));
    const bool ready = variant == 1 ? startWorstBoss() : startWorstCase(variant == 2 ? 10 : 21);
    if (!ready) {
        state.SkipWithError("the worst case did not start as meant");
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        const double start = BenchRun::nowMs();
        eng::Director::shared().mainLoop(BenchRun::kDt);
        times.push_back(BenchRun::nowMs() - start);
    }
    state.counters["median_ms"] = BenchRun::percentile(times, 0.5);
    state.counters["p99_ms"] = BenchRun::percentile(times, 0.99);
    state.counters["bricks"] = static_cast<double>(BenchRun::bricks()->getNowBrickVec().size());
    int inPlay = 0;
    for (const UserWeapon& record : GameDirector::getInstance()->getWeaponMng()->getUserWeaponVec())
        inPlay += record.weapon && !record.weapon->getIsOut();
    state.counters["weapons_in_play"] = inPlay;
    state.counters["phase_playing"] = BenchRun::scene()->getPhase() == GameScene::Phase::Playing;
}
// Ten seconds of play each.
BENCHMARK(BM_RunFrameWorstCase)->Arg(0)->Arg(1)->Arg(2)->ArgName("variant")->Iterations(600)->Unit(benchmark::kMillisecond);

// The worst case's wave of 18; timed: the frame in which one field-wide blast (made during the
// frame's update, as the weapons make theirs) breaks every brick, and the frame of their deaths.
void BM_FieldBlastBreaks18Bricks(benchmark::State& state) {
    std::vector<double> times;
    double broken = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!startWorstCase()) {
            state.SkipWithError("no wave of 18");
            return;
        }
        std::vector<eng::RefPtr<Brick>> wave;
        for (Brick* brick : BenchRun::bricks()->getNowBrickVec()) wave.emplace_back(brick);
        BenchRun::scene()->getGameLayer()->scheduleOnce(
            [](float) { GameDirector::getInstance()->getAttackMng()->circleRangeAtk(1e30f, {621, 1104}, 3000, 0); }, 0,
            "BenchFieldBlast");
        state.ResumeTiming();
        const double start = BenchRun::nowMs();
        eng::Director::shared().mainLoop(BenchRun::kDt);
        eng::Director::shared().mainLoop(BenchRun::kDt);
        times.push_back(BenchRun::nowMs() - start);
        broken = 0;
        for (const eng::RefPtr<Brick>& brick : wave) broken += brick->getParent() == nullptr || brick->checkDie();
    }
    state.counters["two_frames_ms"] = BenchRun::percentile(times, 1.0);
    state.counters["median_ms"] = BenchRun::percentile(times, 0.5);
    state.counters["broken"] = broken;
}
BENCHMARK(BM_FieldBlastBreaks18Bricks)->Iterations(5)->Unit(benchmark::kMillisecond);

// A boss in play with 1,000 arrows buried in it; timed: the blow that kills it and the frame that follows.
void BM_BossDiesHolding1000Arrows(benchmark::State& state) {
    RunLoadout arrowsOnly;
    arrowsOnly.arrowLevel = 40;
    BenchRun::start(arrowsOnly, 3000);
    BenchRun::frames(61);
    std::vector<double> times;
    for (auto _ : state) {
        state.PauseTiming();
        Brick* boss = BenchRun::bricks()->spawnShapeBrick(16, 0, 1e15, {621, 1500}, 0, false);
        boss->setIsBoss(true);
        eng::Node* field = BenchRun::scene()->getGameLayer();
        for (int i = 0; i < 1000; ++i) {
            Arrow* arrow = Arrow::create();
            arrow->setPosition({621.0f + static_cast<float>(i % 40) * 5 - 100, 1400});
            field->addChild(arrow);
            arrow->sticked(boss);
        }
        BenchRun::frames(1);
        state.ResumeTiming();
        const double start = BenchRun::nowMs();
        boss->damaged(1e30f);
        eng::Director::shared().mainLoop(BenchRun::kDt);
        times.push_back(BenchRun::nowMs() - start);
        state.PauseTiming();
        BenchRun::frames(90);   // the arrows and fragments go
        state.ResumeTiming();
    }
    state.counters["first_ms"] = times.empty() ? 0 : times.front();   // pictures loaded on first use
    state.counters["median_ms"] = BenchRun::percentile(times, 0.5);
    state.counters["worst_ms"] = BenchRun::percentile(times, 1.0);
}
BENCHMARK(BM_BossDiesHolding1000Arrows)->Iterations(9)->Unit(benchmark::kMillisecond);

// The draw traversal of the worst case's frame: every node of the field and the interface visited and
// its quads recorded (headless draws nothing; a window hands these quads to SDL).
void BM_DrawWorstFrame(benchmark::State& state) {
    if (!startWorstCase()) {
        state.SkipWithError("no seed gives a stage-3000 wave of 18 bricks");
        return;
    }
    eng::RecordingRenderer renderer;
    std::vector<double> times;
    for (auto _ : state) {
        state.PauseTiming();
        eng::Director::shared().mainLoop(BenchRun::kDt);
        renderer.clear();
        state.ResumeTiming();
        const double start = BenchRun::nowMs();
        eng::Director::shared().drawScene(renderer);
        times.push_back(BenchRun::nowMs() - start);
    }
    state.counters["median_ms"] = BenchRun::percentile(times, 0.5);
    state.counters["p99_ms"] = BenchRun::percentile(times, 0.99);
    state.counters["quads"] = static_cast<double>(renderer.quadCount());
}
BENCHMARK(BM_DrawWorstFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

// From the scene's creation to the end of the run, headless at 1/60 s.
void BM_WholeRun(benchmark::State& state) {
    const bool worst = state.range(0) == 1;
    for (auto _ : state) {
        if (worst) {
            if (!startWorstCase()) state.SkipWithError("no worst case");
        } else {
            BenchRun::start(RunLoadout::midGame(), 150);
        }
        while (BenchRun::scene() && BenchRun::scene()->getPhase() != GameScene::Phase::Over &&
               BenchRun::scene()->getPhase() != GameScene::Phase::Cleared)
            BenchRun::frames(1);
    }
    state.counters["peak_mb"] = BenchRun::peakMemoryMb();
}
BENCHMARK(BM_WholeRun)->Arg(0)->ArgName("worst")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeRun)->Arg(1)->ArgName("worst")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
