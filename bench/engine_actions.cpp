#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "bench/support/RunningScene.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60;

// One frame of the director (scheduler, actions, pool) with 10,000 nodes each running
// repeat-forever(sequence(move by, scale to, fade to)). Target: at most 1 ms per frame.
void BM_ActionFrame(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    Scene* scene = startBenchScene();
    for (int i = 0; i < nodes; ++i) {
        Node* node = Node::create();
        node->setPosition(float(i % 1242), float(i % 2208));
        scene->addChild(node);
        node->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, {10, 5}),
                                                               ScaleTo::create(0.3f, 1.5f), FadeTo::create(0.2f, 100))));
    }
    Director& director = Director::shared();
    director.mainLoop(kFrame);
    for (auto _ : state) director.mainLoop(kFrame);
    state.counters["per_action_step"] = benchmark::Counter(nodes, benchmark::Counter::kIsIterationInvariantRate |
                                                                      benchmark::Counter::kInvert);
    director.reset();
}
BENCHMARK(BM_ActionFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A tree three levels deep under the scene: 16 nodes, 24 children each, 25 grandchildren each
// (10,000 nodes), all turned and scaled so every transform does the full work.
std::vector<Node*> buildTree(Scene* scene) {
    std::vector<Node*> all;
    auto add = [&all](Node* parent, int i) {
        Node* node = Node::create();
        node->setContentSize({40, 30});
        node->setAnchorPoint({0.5f, 0.5f});
        node->setRotation(float(i % 360) + 0.5f);
        node->setScale(0.9f + 0.001f * float(i % 100));
        parent->addChild(node);
        all.push_back(node);
        return node;
    };
    for (int a = 0; a < 16; ++a) {
        Node* top = add(scene, a);
        for (int b = 0; b < 24; ++b) {
            Node* middle = add(top, b);
            for (int c = 0; c < 25; ++c) add(middle, c);
        }
    }
    return all;
}

void moveAll(std::vector<Node*>& nodes, float offset) {
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->setPosition(offset + float(i % 97), offset - float(i % 89));
}

// Every node moved, then each node's world transform asked for on its own (walks up to the root).
void BM_WorldTransformEachNode(benchmark::State& state) {
    Scene* scene = startBenchScene();
    std::vector<Node*> nodes = buildTree(scene);
    float offset = 0;
    for (auto _ : state) {
        moveAll(nodes, offset += 1);
        for (Node* node : nodes) benchmark::DoNotOptimize(node->nodeToWorldTransform());
    }
    state.counters["per_node"] = benchmark::Counter(double(nodes.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                                             benchmark::Counter::kInvert);
    Director::shared().reset();
}
BENCHMARK(BM_WorldTransformEachNode)->Unit(benchmark::kMicrosecond);

// Draws nothing: the cost of visiting is the transforms and the walk.
class NullRenderer : public Renderer {
public:
    void drawQuad(const Texture*, const Vertex*) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
};

// Every node moved, then one visit of the tree, which composes each world transform from its parent's.
void BM_WorldTransformVisit(benchmark::State& state) {
    Scene* scene = startBenchScene();
    std::vector<Node*> nodes = buildTree(scene);
    NullRenderer renderer;
    float offset = 0;
    for (auto _ : state) {
        moveAll(nodes, offset += 1);
        scene->visit(renderer, Affine::identity());
    }
    state.counters["per_node"] = benchmark::Counter(double(nodes.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                                             benchmark::Counter::kInvert);
    Director::shared().reset();
}
BENCHMARK(BM_WorldTransformVisit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
