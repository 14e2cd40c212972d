// The bouncing scene: 100, 300 or 1,000 elastic circles and 20 static boxes inside a walled room large
// enough that every circle starts inside it, at 1/60 s, with per-step logic that keeps each circle at
// its speed (as the run keeps its weapons). Through the engine (a frame of the director: the logic in
// a scheduled update over a flat array of bodies, placement, step, write-back, callbacks) and through
// Chipmunk directly, the two stepped in turn, 50 steps at a time, in one process. Both start alike
// and keep step with each other for a few hundred steps; the bouncing then lets their last bits drift
// apart, but the same work goes on in each: the ratio is the engine's overhead. Meant to stay within 1.05 times raw Chipmunk. bench/peers/run.sh times the same scene on LÖVE and Godot beside these two.
#include <benchmark/benchmark.h>
#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "bench/support/RunBench.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/scene/Director.h"
#include "common/core/BodyMasks.h"
#include "common/core/PhysicsContactListener.h"
#include "common/core/PhysicsNode.h"

namespace {

constexpr float kDt = 1 / 60.0f;
constexpr int kBoxes = 20;
constexpr float kGoldenAngle = 2.39996323f;     // radians
constexpr float kRadius = 20, kBoxSide = 100, kSpeed = 250, kSpacing = 60, kWall = 200;
// A settling second, then 50 timed seconds in chunks of 50 steps, each side in turn.
constexpr int kSettlingSteps = 60, kTimedSteps = 3000, kChunk = 50;

struct Layout {
    struct Ball { float x, y, vx, vy; };
    float width = 0, height = 0;    // the room inside the wall, from (0, 0)
    std::vector<Ball> balls;
    std::vector<std::pair<float, float>> boxes;
};

// The room is the play field's (1242 x 1958) up to 300 circles and grows with their number beyond;
// boxes on a 4 x 5 grid spread over it, circles 60 apart in rows from the lower left in the room left,
// the n-th heading n golden angles round (bench/peers lays out the same scene for LÖVE and Godot).
Layout layout(int circles) {
    Layout out;
    const float k = std::max(1.0f, std::sqrt(static_cast<float>(circles) / 300.0f));
    // Whole units, so that the engine's single-precision wall lies exactly where the raw one does.
    out.width = std::round(1242 * k);
    out.height = std::round(1958 * k);
    for (int i = 0; i < kBoxes; ++i)
        out.boxes.push_back({(150 + 310.0f * static_cast<float>(i % 4)) * k, (300 + 350.0f * static_cast<float>(i / 4)) * k});
    auto clear = [&](float x, float y) {
        for (auto [bx, by] : out.boxes)
            if (std::fabs(x - bx) < kBoxSide / 2 + kRadius + 5 && std::fabs(y - by) < kBoxSide / 2 + kRadius + 5)
                return false;
        return true;
    };
    const int columns = static_cast<int>((out.width - 100) / kSpacing) + 1;
    for (int i = 0; static_cast<int>(out.balls.size()) < circles; ++i) {
        float x = 50 + kSpacing * static_cast<float>(i % columns), y = 50 + kSpacing * static_cast<float>(i / columns);
        if (!clear(x, y)) continue;
        const float a = std::fmod(static_cast<float>(out.balls.size()) * kGoldenAngle, 2 * 3.14159265f);
        out.balls.push_back({x, y, std::cos(a) * kSpeed, std::sin(a) * kSpeed});
    }
    return out;
}

bool everyBallInside(const Layout& l) {
    return std::all_of(l.balls.begin(), l.balls.end(), [&](const Layout::Ball& b) {
        return b.x - kRadius > 0 && b.x + kRadius < l.width && b.y - kRadius > 0 && b.y + kRadius < l.height;
    });
}

// The per-step logic on one velocity, in single precision on both sides so that they stay identical.
eng::Vec2 atSpeed(eng::Vec2 v) { return v.normalized() * kSpeed; }

class Router : public PhysicsContactListener {
public:
    static Router* create() { return finishCreate(new Router(), true); }
};

// Keeps the circles at their speed: one update a frame over a flat array, no call per node.
class SpeedKeeper : public eng::Node {
public:
    static SpeedKeeper* create() { return finishCreate(new SpeedKeeper(), true); }
    void update(float) override {
        for (eng::PhysicsBody* body : bodies) body->setVelocity(atSpeed(body->getVelocity()));
    }
    std::vector<eng::PhysicsBody*> bodies;
};

// Through the engine. With `gameMasks` the circles are weapons and the boxes bricks, every touch is
// reported and routed to both nodes, as in a run (weapons pass through each other); without,
// everything collides and nothing is reported, as in the raw scene.
void engineScene(const Layout& start, bool gameMasks) {
    eng::Director& director = eng::Director::shared();
    director.reset();
    eng::PhysicsScene* scene = eng::PhysicsScene::create();
    scene->world()->setGravity({0, -98});
    constexpr eng::PhysicsMaterial material{1, 1, 0};
    auto add = [&](eng::PhysicsBody* body, float x, float y, bool dynamic, const BodyMasks& masks) {
        PhysicsNode* node = PhysicsNode::create();
        body->setDynamic(dynamic);
        body->setGravityEnable(false);
        if (gameMasks) masks.applyTo(body);
        node->setPhysicsBody(body);
        node->setBody(body);
        node->setPosition(x, y);
        scene->addChild(node);
        return node;
    };
    add(eng::PhysicsBody::createEdgeBox({start.width + 2 * kWall, start.height + 2 * kWall}, material, kWall),
        start.width / 2, start.height / 2, false, kWallMasks);
    for (auto [x, y] : start.boxes)
        add(eng::PhysicsBody::createBox({kBoxSide, kBoxSide}, material), x, y, false, kBrickMasks);
    SpeedKeeper* keeper = SpeedKeeper::create();
    for (const auto& b : start.balls) {
        PhysicsNode* ball = add(eng::PhysicsBody::createCircle(kRadius, material), b.x, b.y, true, kWeaponMasks);
        ball->applyForce({b.vx, b.vy});
        keeper->bodies.push_back(ball->getBody());
    }
    scene->addChild(keeper);
    keeper->scheduleUpdate();
    if (gameMasks) {
        Router* router = Router::create();
        router->initContact();
        scene->addChild(router);
    }
    director.runWithScene(scene);
    for (int i = 0; i < kSettlingSteps; ++i) director.mainLoop(kDt);
}

void noGravity(cpBody* body, cpVect, cpFloat damping, cpFloat dt) { cpBodyUpdateVelocity(body, cpvzero, damping, dt); }

// The same scene on a bare cpSpace.
class RawScene {
public:
    explicit RawScene(const Layout& start) : space_(cpSpaceNew()) {
        cpSpaceSetGravity(space_, cpv(0, -98));
        // The wall: four segments 200 thick whose outer faces lie 200 outside the room.
        cpBody* wall = staticBody(start.width / 2, start.height / 2);
        cpFloat hw = start.width / 2 + kWall / 2, hh = start.height / 2 + kWall / 2;
        cpVect c[4] = {cpv(-hw, -hh), cpv(hw, -hh), cpv(hw, hh), cpv(-hw, hh)};
        for (int i = 0; i < 4; ++i) finish(cpSegmentShapeNew(wall, c[i], c[(i + 1) % 4], kWall / 2));
        constexpr cpFloat h = kBoxSide / 2;
        cpVect corners[4] = {cpv(-h, -h), cpv(h, -h), cpv(h, h), cpv(-h, h)};
        for (auto [x, y] : start.boxes) finish(cpPolyShapeNew(staticBody(x, y), 4, corners, cpTransformIdentity, 0));
        for (const auto& b : start.balls) {
            cpFloat mass = 1 * cpAreaForCircle(0, kRadius);
            cpBody* body = cpSpaceAddBody(space_, cpBodyNew(mass, INFINITY));
            cpBodySetPosition(body, cpv(b.x, b.y));
            cpBodySetVelocity(body, cpv(b.vx, b.vy));
            cpBodySetVelocityUpdateFunc(body, noGravity);
            bodies_.push_back(body);
            balls_.push_back(body);
            finish(cpCircleShapeNew(body, kRadius, cpvzero));
        }
        for (int i = 0; i < kSettlingSteps; ++i) step();
    }
    ~RawScene() {
        for (cpShape* shape : shapes_) { cpSpaceRemoveShape(space_, shape); cpShapeFree(shape); }
        for (cpBody* body : bodies_) { cpSpaceRemoveBody(space_, body); cpBodyFree(body); }
        cpSpaceFree(space_);
    }
    RawScene(const RawScene&) = delete;
    RawScene& operator=(const RawScene&) = delete;

    void step() {
        for (cpBody* ball : balls_) {
            cpVect v = cpBodyGetVelocity(ball);
            eng::Vec2 kept = atSpeed({static_cast<float>(v.x), static_cast<float>(v.y)});
            cpBodySetVelocity(ball, cpv(kept.x, kept.y));
        }
        cpSpaceStep(space_, kDt);
    }

private:
    void finish(cpShape* shape) {
        cpShapeSetElasticity(shape, 1);
        cpShapeSetFriction(shape, 0);
        shapes_.push_back(cpSpaceAddShape(space_, shape));
    }
    cpBody* staticBody(cpFloat x, cpFloat y) {
        cpBody* body = cpSpaceAddBody(space_, cpBodyNewStatic());
        cpBodySetPosition(body, cpv(x, y));
        bodies_.push_back(body);
        return body;
    }

    cpSpace* space_;
    std::vector<cpBody*> bodies_, balls_;
    std::vector<cpShape*> shapes_;
};

// Microseconds a step, chunk by chunk, for the engine and for raw Chipmunk in turn.
void BM_BouncingScene(benchmark::State& state) {
    const Layout start = layout(static_cast<int>(state.range(0)));
    if (!everyBallInside(start)) {
        state.SkipWithError("a circle starts outside the room");
        return;
    }
    engineScene(start, false);
    RawScene raw(start);
    std::vector<double> engineUs, rawUs, ratios;
    for (auto _ : state) {
        for (int done = 0; done < kTimedSteps; done += kChunk) {
            double t0 = BenchRun::nowMs();
            for (int i = 0; i < kChunk; ++i) eng::Director::shared().mainLoop(kDt);
            double t1 = BenchRun::nowMs();
            for (int i = 0; i < kChunk; ++i) raw.step();
            double t2 = BenchRun::nowMs();
            engineUs.push_back((t1 - t0) * 1000 / kChunk);
            rawUs.push_back((t2 - t1) * 1000 / kChunk);
            ratios.push_back((t1 - t0) / (t2 - t1));
        }
    }
    state.counters["engine_us"] = BenchRun::percentile(engineUs, 0.5);
    state.counters["raw_us"] = BenchRun::percentile(rawUs, 0.5);
    // The whole time over the steps, as the peers report theirs (bench/peers/run.sh compares these).
    auto mean = [](const std::vector<double>& us) { return std::accumulate(us.begin(), us.end(), 0.0) / static_cast<double>(us.size()); };
    state.counters["engine_mean_us"] = mean(engineUs);
    state.counters["raw_mean_us"] = mean(rawUs);
    state.counters["ratio"] = BenchRun::percentile(ratios, 0.5);
    state.counters["ratio_p10"] = BenchRun::percentile(ratios, 0.1);
    state.counters["ratio_p90"] = BenchRun::percentile(ratios, 0.9);
    eng::Director::shared().reset();
}
BENCHMARK(BM_BouncingScene)->ArgName("bodies")->Arg(100)->Arg(300)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The run's masks at 300 circles: every touch of a box reported and routed to both nodes.
void BM_EngineStepReportingEveryTouch(benchmark::State& state) {
    engineScene(layout(300), true);
    for (auto _ : state) eng::Director::shared().mainLoop(kDt);
    eng::Director::shared().reset();
}
BENCHMARK(BM_EngineStepReportingEveryTouch)->Iterations(kTimedSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
