// How a run frame's cost (update, actions and physics, headless, nothing drawn) grows with what is on
// the field. One thing varies at a time from a base of 18 bricks (a stage-2001 wave), the most weapons
// a player can own (54 shurikens and 46 knives) and no stuck arrows: bricks 18 / 100 / 200 / 400, weapons 1 / 10 / 30 / 100, arrows stuck in
// the bricks 0 / 100 / 1000, stages 1 / 1000 / 5000 (the last two boss stages, filled up to 18 bricks).
// Every brick is unbreakable (a knife that sticks stays), the bar's screen-wide shield keeps every
// weapon in play and the bar shoots no arrows, so the field holds the same things for the whole
// measurement. Meant to grow
// linearly: 400 bricks within 4.2 times 100.
#include <benchmark/benchmark.h>

#include "bench/support/RunBench.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "run/field/bricks/Brick.h"
#include "run/field/player/Arrow.h"
#include "run/field/player/Player.h"
#include "run/field/player/PlayerManager.h"
#include "run/field/scene/GameLayer.h"
#include "run/field/weapons/Weapon.h"

namespace {

constexpr int kBaseBricks = 18, kBaseWeapons = 100, kBaseArrows = 0, kBaseStage = 2001;
constexpr double kUnbreakable = 1e15;

// `count` weapon copies: each type in turn at the level that throws as many as are still wanted.
RunLoadout loadoutOf(int count) {
    RunLoadout loadout;
    for (int type = 0; type <= 21 && count > 0; ++type) {
        int level = 0;
        for (int next = 1; next <= 200; ++next)
            if (LevelDataUtil::getWeaponCount(type, next) <= count) level = next;
        if (level == 0) continue;
        loadout.weapons.push_back({type, level});
        count -= LevelDataUtil::getWeaponCount(type, level);
    }
    loadout.arrowLevel = 1;
    loadout.shield = true;
    return loadout;
}

// The stage's wave made unbreakable, and small unbreakable boxes spread over a 20 x 20 grid above the
// bar until `bricks` are in play.
void fillBricks(int bricks) {
    BrickManager* manager = BenchRun::bricks();
    int inPlay = 0;
    for (Brick* brick : manager->getNowBrickVec()) {
        brick->setHp(kUnbreakable);
        inPlay += !brick->getIsStay();
    }
    constexpr int kSide = 20;
    for (int i = 0; inPlay < bricks && i < kSide * kSide; ++i, ++inPlay) {
        const int cell = (i * 37) % (kSide * kSide);     // 37 is prime to 400: every cell once, spread out
        const eng::Vec2 at{80 + 55.0f * static_cast<float>(cell % kSide), 850 + 52.0f * static_cast<float>(cell / kSide)};
        Brick* brick = manager->spawnShapeBrick(0, 0, kUnbreakable, at, 0, false);
        brick->setScale(0.3f);
    }
}

// `arrows` arrows stuck in the bricks in play, dealt out in turn.
void stickArrows(int arrows) {
    std::vector<Brick*> targets;
    for (Brick* brick : BenchRun::bricks()->getNowBrickVec())
        if (!brick->getIsStay()) targets.push_back(brick);
    eng::Node* field = BenchRun::scene()->getGameLayer();
    for (int i = 0; i < arrows && !targets.empty(); ++i) {
        Brick* brick = targets[static_cast<size_t>(i) % targets.size()];
        Arrow* arrow = Arrow::create();
        arrow->setPosition(brick->getPosition() - eng::Vec2{0, 40});
        field->addChild(arrow);
        arrow->sticked(brick);
    }
}

// The bar sweeps to and fro between x 200 and 1040 at 900 units a second, as a player's finger does,
// so that weapons leave it at every angle instead of bouncing in one column.
class BarSweep {
public:
    void frame() {
        PlayerManager* player = GameDirector::getInstance()->getPlayerMng();
        const float x = player->getPlayer()->getPositionX();
        if (x >= 1040) dx_ = -kStep;
        if (x <= 200) dx_ = kStep;
        player->movePlayer(dx_);
        eng::Director::shared().mainLoop(BenchRun::kDt);
    }

private:
    static constexpr float kStep = 15;
    float dx_ = kStep;
};

void BM_RunFrameGrowth(benchmark::State& state) {
    const int bricks = static_cast<int>(state.range(0)), weapons = static_cast<int>(state.range(1));
    const int arrows = static_cast<int>(state.range(2)), stage = static_cast<int>(state.range(3));
    eng::Random::shared().seed(1);
    BenchRun::start(loadoutOf(weapons), stage);
    GameDirector::getInstance()->getPlayerMng()->setArrowBlock(true);
    BenchRun::frames(1);
    fillBricks(bricks);
    stickArrows(arrows);
    BarSweep bar;
    for (int i = 0; i < 60 + 100; ++i) bar.frame();     // the 1 s start and every throw (at most 1.5 s)
    std::vector<double> times;
    for (auto _ : state) {
        const double start = BenchRun::nowMs();
        bar.frame();
        times.push_back(BenchRun::nowMs() - start);
    }
    {
        int moving = 0;
        for (const UserWeapon& record : GameDirector::getInstance()->getWeaponMng()->getUserWeaponVec())
            if (record.weapon && !record.weapon->getIsOut()) {
                eng::Vec2 v = record.weapon->getBody()->getVelocity();
                moving += (v.x * v.x + v.y * v.y) > 1;
            }
        state.counters["moving"] = moving;
    }
    state.counters["median_ms"] = BenchRun::percentile(times, 0.5);
    state.counters["p99_ms"] = BenchRun::percentile(times, 0.99);
    int inPlay = 0;
    for (Brick* brick : BenchRun::bricks()->getNowBrickVec()) inPlay += !brick->getIsStay();
    state.counters["bricks"] = inPlay;
    int flying = 0;
    for (const UserWeapon& record : GameDirector::getInstance()->getWeaponMng()->getUserWeaponVec())
        flying += record.weapon && !record.weapon->getIsOut();
    state.counters["weapons_in_play"] = flying;
    state.counters["stage"] = BenchRun::bricks()->getNowStage();
    state.counters["playing"] = BenchRun::scene()->getPhase() == GameScene::Phase::Playing;
    state.counters["bodies"] = static_cast<double>(static_cast<eng::PhysicsScene*>(eng::Director::shared().runningScene())->world()->bodyCount());
}

void growthArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"bricks", "weapons", "arrows", "stage"});
    for (int bricks : {18, 100, 200, 400}) b->Args({bricks, kBaseWeapons, kBaseArrows, kBaseStage});
    for (int weapons : {1, 10, 30}) b->Args({kBaseBricks, weapons, kBaseArrows, kBaseStage});
    for (int arrows : {100, 1000}) b->Args({kBaseBricks, kBaseWeapons, arrows, kBaseStage});
    for (int stage : {1, 1000, 5000}) b->Args({kBaseBricks, kBaseWeapons, kBaseArrows, stage});
}
// Four seconds of play each, within the shield's seven.
BENCHMARK(BM_RunFrameGrowth)->Apply(growthArgs)->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
