// One physics step of 300 elastic circles and 20 static boxes inside the play field's wall, at 1/60 s:
// through the engine (a frame of the director: placement, step, write-back, callbacks) and through
// Chipmunk directly. The engine's overhead over raw Chipmunk is meant to stay within 15 %.
#include <benchmark/benchmark.h>
#include <chipmunk/chipmunk.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/scene/Director.h"
#include "common/core/BodyMasks.h"
#include "common/core/PhysicsContactListener.h"
#include "common/core/PhysicsNode.h"

namespace {

constexpr float kWidth = 1242, kHeight = 2208, kDt = 1 / 60.0f;
constexpr int kCircles = 300, kBoxes = 20;
constexpr float kRadius = 20, kBoxSide = 100, kSpeed = 250;
// Both run the same stretch of the same simulation (the engine steps bit for bit like the bare space):
// a settling second, then 50 timed seconds.
constexpr int kSettlingSteps = 60, kTimedSteps = 3000;

struct Layout {
    struct Ball { float x, y, vx, vy; };
    std::vector<Ball> balls;
    std::vector<std::pair<float, float>> boxes;
};

// The same start for both: boxes on a 4 x 5 grid, balls 60 apart in the room left, random headings.
Layout layout() {
    Layout out;
    for (int i = 0; i < kBoxes; ++i)
        out.boxes.push_back({150 + 310.0f * static_cast<float>(i % 4), 300 + 350.0f * static_cast<float>(i / 4)});
    std::mt19937 random(7);
    std::uniform_real_distribution<float> turn(0, 2 * 3.14159265f);
    auto clear = [&](float x, float y) {
        for (auto [bx, by] : out.boxes)
            if (std::fabs(x - bx) < kBoxSide / 2 + kRadius + 5 && std::fabs(y - by) < kBoxSide / 2 + kRadius + 5)
                return false;
        return true;
    };
    for (int i = 0; static_cast<int>(out.balls.size()) < kCircles; ++i) {
        float x = 50 + 60.0f * static_cast<float>(i % 20), y = 50 + 60.0f * static_cast<float>(i / 20);
        if (!clear(x, y)) continue;
        float a = turn(random);
        out.balls.push_back({x, y, std::cos(a) * kSpeed, std::sin(a) * kSpeed});
    }
    return out;
}

class Router : public PhysicsContactListener {
public:
    static Router* create() { return finishCreate(new Router(), true); }
};

// Through the engine. With `gameMasks` the balls are weapons and the boxes bricks, every touch is
// reported and routed to both nodes, as in a run; without, everything collides and nothing is reported.
void engineScene(bool gameMasks) {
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
    add(eng::PhysicsBody::createEdgeBox({kWidth + 400, kHeight + 150}, material, 200), kWidth / 2, kHeight / 2 - 125,
        false, kWallMasks);
    Layout start = layout();
    for (auto [x, y] : start.boxes)
        add(eng::PhysicsBody::createBox({kBoxSide, kBoxSide}, material), x, y, false, kBrickMasks);
    for (const auto& b : start.balls)
        add(eng::PhysicsBody::createCircle(kRadius, material), b.x, b.y, true, kWeaponMasks)->applyForce({b.vx, b.vy});
    if (gameMasks) {
        Router* router = Router::create();
        router->initContact();
        scene->addChild(router);
    }
    director.runWithScene(scene);
    for (int i = 0; i < kSettlingSteps; ++i) director.mainLoop(kDt);
}

void BM_EngineStep(benchmark::State& state) {
    engineScene(false);
    for (auto _ : state) eng::Director::shared().mainLoop(kDt);
    eng::Director::shared().reset();
}
BENCHMARK(BM_EngineStep)->Iterations(kTimedSteps)->Unit(benchmark::kMicrosecond);

void BM_EngineStepReportingEveryTouch(benchmark::State& state) {
    engineScene(true);
    for (auto _ : state) eng::Director::shared().mainLoop(kDt);
    eng::Director::shared().reset();
}
BENCHMARK(BM_EngineStepReportingEveryTouch)->Iterations(kTimedSteps)->Unit(benchmark::kMicrosecond);

void noGravity(cpBody* body, cpVect, cpFloat damping, cpFloat dt) { cpBodyUpdateVelocity(body, cpvzero, damping, dt); }

// The same scene on a bare cpSpace.
void BM_RawChipmunkStep(benchmark::State& state) {
    cpSpace* space = cpSpaceNew();
    cpSpaceSetGravity(space, cpv(0, -98));
    std::vector<cpBody*> bodies;
    std::vector<cpShape*> shapes;
    auto finish = [&](cpShape* shape) {
        cpShapeSetElasticity(shape, 1);
        cpShapeSetFriction(shape, 0);
        shapes.push_back(cpSpaceAddShape(space, shape));
    };
    auto staticBody = [&](cpFloat x, cpFloat y) {
        cpBody* body = cpSpaceAddBody(space, cpBodyNewStatic());
        cpBodySetPosition(body, cpv(x, y));
        bodies.push_back(body);
        return body;
    };
    // The wall: four segments 200 thick whose outer faces lie on the rectangle.
    cpBody* wall = staticBody(kWidth / 2, kHeight / 2 - 125);
    cpFloat hw = (kWidth + 400) / 2 - 100, hh = (kHeight + 150) / 2 - 100;
    cpVect c[4] = {cpv(-hw, -hh), cpv(hw, -hh), cpv(hw, hh), cpv(-hw, hh)};
    for (int i = 0; i < 4; ++i) finish(cpSegmentShapeNew(wall, c[i], c[(i + 1) % 4], 100));
    Layout start = layout();
    constexpr cpFloat h = kBoxSide / 2;
    cpVect corners[4] = {cpv(-h, -h), cpv(h, -h), cpv(h, h), cpv(-h, h)};
    for (auto [x, y] : start.boxes) finish(cpPolyShapeNew(staticBody(x, y), 4, corners, cpTransformIdentity, 0));
    for (const auto& b : start.balls) {
        cpFloat mass = 1 * cpAreaForCircle(0, kRadius);
        cpBody* body = cpSpaceAddBody(space, cpBodyNew(mass, INFINITY));
        cpBodySetPosition(body, cpv(b.x, b.y));
        cpBodySetVelocity(body, cpv(b.vx, b.vy));
        cpBodySetVelocityUpdateFunc(body, noGravity);
        bodies.push_back(body);
        finish(cpCircleShapeNew(body, kRadius, cpvzero));
    }
    for (int i = 0; i < kSettlingSteps; ++i) cpSpaceStep(space, kDt);

    for (auto _ : state) cpSpaceStep(space, kDt);

    for (cpShape* shape : shapes) { cpSpaceRemoveShape(space, shape); cpShapeFree(shape); }
    for (cpBody* body : bodies) { cpSpaceRemoveBody(space, body); cpBodyFree(body); }
    cpSpaceFree(space);
}
BENCHMARK(BM_RawChipmunkStep)->Iterations(kTimedSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
