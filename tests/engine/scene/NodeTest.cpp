/*
 * Exercises scene nodes through the fixture's scene: how transforms compose, in which order
 * children draw, how opacity and colour pass down, and how long nodes, timers and signal
 * subscriptions live. Small node subclasses write what happens to them into vectors owned by the
 * test, which then compares the whole sequence. Entering the running tree goes through
 * scene->addChild, and step() ends a frame. That matters for lifetimes: a new node is held until
 * the frame ends, and after that the tree or a RefPtr has to hold it.
 */
#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "support/SceneFixture.h"

using namespace eng;

namespace {

// Compares with a tolerance because rotation and scaling leave rounding errors; the streamed
// letter tells which axis failed.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

// Records the order in which nodes draw.
class Recorder : public Node {
public:
    // The log is borrowed, so it has to outlive the visits. It is set here because draw()
    // dereferences it without a check.
    static Recorder* create(std::vector<int>* log, int id) {
        auto* r = new Recorder();
        r->log_ = log;
        r->id_ = id;
        return finishCreate(r, true);
    }
    void draw(Renderer&, const Affine&) override { log_->push_back(id_); }

private:
    std::vector<int>* log_ = nullptr;
    int id_ = 0;
};

// visit() needs some renderer to pass along; this one discards quads and clips, so the drawing
// order can be tested without graphics output.
class NullRenderer : public Renderer {
public:
    void drawQuad(const Texture*, const Vertex*) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
};

// Listens to one signal while it is in the running tree, as game nodes do.
class Listener : public Node {
public:
    // Both pointers are borrowed and must be set before the node enters a running tree, since
    // onEnter() dereferences the signal.
    static Listener* create(Signal<int>* signal, std::vector<int>* heard) {
        auto* l = new Listener();
        l->signal_ = signal;
        l->heard_ = heard;
        return finishCreate(l, true);
    }
    void onEnter() override {
        Node::onEnter();
        // Capturing the bare this relies on the subscription ending when the node leaves the tree
        // or dies; a slot that outlived the node would write through a dangling pointer.
        listen(*signal_, [this](int n) { heard_->push_back(n); });
    }

private:
    Signal<int>* signal_ = nullptr;
    std::vector<int>* heard_ = nullptr;
};

}  // namespace

using NodeTest = SceneFixture;

TEST_F(NodeTest, AnchorPositionsTheNodesOwnRectangle) {
    Node* n = Node::create();
    n->setContentSize({100, 50});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(200, 300);
    // The content's lower-left corner sits half the size below and left of the position.
    expectNear(n->convertToWorldSpace({0, 0}), {150, 275});
    expectNear(n->convertToWorldSpace({100, 50}), {250, 325});
    Rect box = n->getBoundingBox();
    EXPECT_FLOAT_EQ(box.minX(), 150);
    EXPECT_FLOAT_EQ(box.maxY(), 325);
}

// A clockwise quarter turn maps (x, y) to (y, -x), so (0, 10) becomes (10, 0); the negative angle
// mirrors that.
TEST_F(NodeTest, RotationIsClockwiseInDegrees) {
    Node* n = Node::create();
    n->setRotation(90);
    // A point straight up of the origin turns to the right.
    expectNear(n->convertToWorldSpace({0, 10}), {10, 0});
    n->setRotation(-90);
    expectNear(n->convertToWorldSpace({0, 10}), {-10, 0});
}

TEST_F(NodeTest, NestedTransformsComposeAndInvert) {
    Node* parent = Node::create();
    parent->setContentSize({200, 200});
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setPosition(600, 1000);
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = Node::create();
    child->setContentSize({20, 10});
    child->setAnchorPoint({1, 0});
    child->setPosition(150, 100);      // right of the parent's centre, in its content space
    child->setScale(0.5f, 3);
    parent->addChild(child);
    scene->addChild(parent);

    // The child's anchor point: parent centre (100,100) + (50,0), scaled by 2 -> (100,0), turned
    // clockwise 90° -> (0,-100), from the parent's position.
    expectNear(child->convertToWorldSpace({20, 0}), {600, 900});
    // An arbitrary point off every axis, so the round trip exercises the uneven scale and the
    // rotation together.
    Vec2 world{612.5f, 987.25f};
    expectNear(child->convertToWorldSpace(child->convertToNodeSpace(world)), world);
    // Taken back into the parent's space, the child's anchor must land on the position the child
    // was given.
    expectNear(parent->convertToNodeSpace(child->convertToWorldSpace({20, 0})), {150, 100});
}

TEST_F(NodeTest, ChildrenDrawByZOrderThenArrivalWithNegativeZFirst) {
    std::vector<int> order;
    Recorder* parent = Recorder::create(&order, 0);
    parent->addChild(Recorder::create(&order, 1), 2);
    parent->addChild(Recorder::create(&order, 2), -1);
    parent->addChild(Recorder::create(&order, 3), 0);
    parent->addChild(Recorder::create(&order, 4), 2);
    parent->addChild(Recorder::create(&order, 5), -1);
    Node* hidden = Recorder::create(&order, 6);
    hidden->addChild(Recorder::create(&order, 7));
    hidden->setVisible(false);
    // Hiding a node hides its subtree too: neither 6 nor 7 may appear in the log, though z 1 would
    // place them between 3 and 1.
    parent->addChild(hidden, 1);
    NullRenderer renderer;
    parent->visit(renderer, Affine::identity());
    EXPECT_EQ(order, (std::vector<int>{2, 5, 0, 3, 1, 4}));

    order.clear();
    parent->getChildByTag(Node::kInvalidTag);   // lookups do not disturb the order
    // Index 0 is node 2, not the first one added, because the visit above left the children sorted
    // by z. Raising it from -1 to 5 must trigger a new sort.
    parent->getChildren()[0]->setLocalZOrder(5);    // node 2 moves to the end
    parent->visit(renderer, Affine::identity());
    EXPECT_EQ(order, (std::vector<int>{5, 0, 3, 1, 4, 2}));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereSwitchedOn) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::white());
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // Switching the cascade on applies to values set earlier: 128 x 128 / 255 is about 64. The
    // white child simply takes on the parent's colour.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 128}));
}

TEST_F(NodeTest, TagsAndNamesFindChildren) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    parent->addChild(a, 0, 981);
    parent->addChild(b, 0, std::string("running_scene"));
    EXPECT_EQ(parent->getChildByTag(981), a);
    EXPECT_EQ(parent->getChildByName("running_scene"), b);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    // A child added by name gets no tag, so it cannot be found by one.
    EXPECT_EQ(b->getTag(), Node::kInvalidTag);
    parent->removeChildByTag(981);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(NodeTest, ObjectsNeverAddedAreFreedAtFrameEnd) {
    int before = Ref::liveCount();
    Node* loose = Node::create();
    loose->addChild(Node::create());
    Node* kept = Node::create();
    scene->addChild(kept);
    // Three new objects: loose, its child and kept. The child goes with loose, its owner.
    EXPECT_EQ(Ref::liveCount(), before + 3);
    step(1 / 60.f);
    EXPECT_EQ(Ref::liveCount(), before + 1);    // only the node in the tree survives
    kept->removeFromParent();
    // No step is needed here: the frame's end already dropped the creation reference, so leaving
    // the tree frees the node at once.
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningTree) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    RefPtr<Node> keep(parent);
    parent->removeFromParent();
    EXPECT_FALSE(parent->isRunning());
    EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeTest, RemovalCleansUpTimersOfTheSubtree) {
    int fired = 0;
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    child->schedule([&](float) { ++fired; }, 0.1f, "tick");
    step(0.1f);
    EXPECT_EQ(fired, 1);
    // After the step above the tree holds the last reference, so without this one the removal
    // would free both nodes before they are queried and added again.
    RefPtr<Node> keep(parent);
    parent->removeFromParent(true);
    EXPECT_FALSE(child->isScheduled("tick"));
    scene->addChild(parent);
    // Five intervals of the old timer pass with the node running again, so a timer that was merely
    // suspended would show up in the count.
    step(0.5f);
    EXPECT_EQ(fired, 1);
}

TEST_F(NodeTest, AddingANodeThatHasAParentIsRefused) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    // The refused call changes nothing: the child stays with its first parent.
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
}

TEST_F(NodeTest, ANodeListensWhileInTheTreeAndSubscribesAgainWhenItComesBack) {
    Signal<int> signal;
    std::vector<int> heard;
    Node* parent = Node::create();
    RefPtr<Listener> listener = Listener::create(&signal, &heard);
    parent->addChild(listener.get());
    signal.emit(1);                 // not yet in a running tree
    scene->addChild(parent);
    signal.emit(2);
    // Passing false skips the cleanup, yet the subscription must still end. No step runs in this
    // test, so the raw parent pointer stays valid while it is out of the tree.
    parent->removeFromParent(false);    // the child leaves with its parent
    signal.emit(3);
    EXPECT_EQ(signal.slotCount(), 0u);
    scene->addChild(parent);
    signal.emit(4);
    EXPECT_EQ(signal.slotCount(), 1u);  // one subscription, not one per entry
    EXPECT_EQ(heard, (std::vector<int>{2, 4}));
}

TEST_F(NodeTest, ASlotMayTakeItsOwnNodeOrAnotherOutOfTheTree) {
    Signal<int> signal;
    std::vector<int> heard;
    Listener* a = Listener::create(&signal, &heard);
    Listener* b = Listener::create(&signal, &heard);
    Node* remover = Node::create();
    scene->addChild(a);
    scene->addChild(remover);
    remover->listen(signal, [&](int) {
        remover->removeFromParent();    // the tree held its last reference: the node is gone now
        b->removeFromParent();          // not yet called in this emit: it is not called
    });
    // Added after remover subscribed, so b's slot comes later in the emit; ahead of it, b would
    // have heard the 1 as well.
    scene->addChild(b);
    // Ends the frame so that the creation references are gone and removal inside the slot really
    // destroys the nodes.
    step(0);
    signal.emit(1);
    signal.emit(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(signal.slotCount(), 1u);  // a alone
}

TEST_F(NodeTest, ADestroyedNodeLeavesNoSlotBehind) {
    Signal<int> signal;
    int heard = 0;
    {
        RefPtr<Node> loose = Node::create();    // never in the tree: only its death disconnects
        loose->listen(signal, [&](int) { ++heard; });
        signal.emit(1);
    }
    // Leaving the block drops the RefPtr, but the creation reference lasts until the frame ends;
    // this step is what destroys the node.
    step(0);
    signal.emit(2);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(signal.slotCount(), 0u);
}
