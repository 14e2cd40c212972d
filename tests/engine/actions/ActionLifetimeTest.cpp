#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Ref.h"
#include "ActionFixture.h"

using namespace eng;

namespace {

// A node that says when it is freed.
class Watched : public Node {
public:
    static Watched* create(bool* freed) {
        auto* node = new Watched();
        node->freed_ = freed;
        return finishCreate(node, true);
    }
    ~Watched() override { *freed_ = true; }

private:
    bool* freed_ = nullptr;
};

class ActionLifetimeTest : public ActionFixture {
protected:
    Watched* addWatched() {
        Watched* node = Watched::create(&freed);
        scene->addChild(node);
        return node;
    }

    bool freed = false;
};

// Removal with cleanup stops the node's actions at once: what follows in the sequence never runs,
// and the node is freed once the frame is over. Runs under AddressSanitizer as well.
TEST_F(ActionLifetimeTest, RemoveSelfEndsTheSequenceAndFreesTheNode) {
    Watched* node = addWatched();
    node->runAction(Sequence::create(DelayTime::create(0.1f), mark('A'), RemoveSelf::create(), mark('B'),
                                     MoveBy::create(1, {10, 0})));
    step(5);
    EXPECT_EQ(calls, "A");
    EXPECT_TRUE(freed);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionLifetimeTest, CallThatRemovesItsNodeIsSafeInEveryContainer) {
    using Wrap = std::function<Action*(Action*)>;
    const std::pair<const char*, Wrap> containers[] = {
        {"sequence", [](Action* a) { return Sequence::create(a, DelayTime::create(1)); }},
        {"spawn", [](Action* a) { return Spawn::create(DelayTime::create(1), a, DelayTime::create(0.5f)); }},
        {"repeat", [](Action* a) { return Repeat::create(a, 4); }},
        {"repeat forever", [](Action* a) { return RepeatForever::create(Sequence::create(DelayTime::create(0.1f), a)); }},
        {"ease", [](Action* a) { return EaseBackIn::create(Sequence::create(DelayTime::create(0.1f), a)); }},
    };
    for (const auto& [name, wrap] : containers) {
        SCOPED_TRACE(name);
        freed = false;
        calls.clear();
        Watched* node = addWatched();
        node->runAction(wrap(CallFunc::create([this, node] {
            calls += 'R';
            node->removeFromParent();
        })));
        step(10);
        EXPECT_EQ(calls, "R");
        EXPECT_TRUE(freed);
    }
}

// Removal without cleanup keeps the actions; they go on once the node is back in a running scene.
TEST_F(ActionLifetimeTest, RemoveSelfWithoutCleanupKeepsTheActions) {
    Node* node = addNode();
    RefPtr<Node> keep(node);
    node->runAction(Sequence::create(RemoveSelf::create(false), MoveBy::create(1, {10, 0})));
    step(0.5f);
    EXPECT_EQ(node->getParent(), nullptr);
    scene->addChild(node);
    step(0.5f);
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 10);
}

// A call that stops its own repeat in a long frame ends it there, not at the end of the frame.
TEST_F(ActionLifetimeTest, StoppingFromInsideEndsTheRepeatAtOnce) {
    Node* node = addNode();
    int rounds = 0;
    Action* blink = node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
        if (++rounds == 3) node->stopActionByTag(7);
    }))));
    blink->setTag(7);
    step(10);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionLifetimeTest, StopByTagStopsOnlyThoseActions) {
    Node* node = addNode();
    node->setOpacity(0);
    node->runAction(MoveBy::create(1, {100, 0}))->setTag(1);
    node->runAction(ScaleTo::create(1, 3))->setTag(2);
    node->runAction(FadeTo::create(1, 200))->setTag(1);
    step(0.5f);
    ASSERT_NE(node->getActionByTag(2), nullptr);
    EXPECT_EQ(node->getActionByTag(3), nullptr);

    node->stopActionByTag(1);       // the first with the tag: the move
    step(0.25f);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    EXPECT_EQ(node->getOpacity(), 150);
    node->stopAllActionsByTag(1);
    step(0.25f);
    EXPECT_EQ(node->getOpacity(), 150);
    EXPECT_EQ(node->getScale(), 3);
    EXPECT_EQ(node->getActionByTag(2), nullptr);     // finished actions are gone
}

// Every object made along the way is freed once the actions are over and the frame has ended.
TEST_F(ActionLifetimeTest, FinishedAndStoppedActionsAreFreed) {
    int before = Ref::liveCount();
    Node* node = addNode();
    node->runAction(Sequence::create(Spawn::create(MoveBy::create(0.2f, {1, 1}), mark('A')), Repeat::create(mark('B'), 2)));
    node->runAction(RepeatForever::create(EaseIn::create(ScaleTo::create(0.1f, 2), 2)));
    Sequence::create(mark('C'));     // created and never run
    step(1);
    node->stopAllActions();
    node->removeFromParent();
    step(0);
    EXPECT_EQ(Ref::liveCount(), before);
}

// Bad building blocks give no action, and running no action does nothing.
TEST_F(ActionLifetimeTest, InvalidStepsGiveNoAction) {
    RepeatForever* forever = RepeatForever::create(DelayTime::create(1));
    Action* none = nullptr;
    ActionInterval* noInterval = nullptr;
    EXPECT_EQ(Sequence::create(DelayTime::create(1), none), nullptr);
    EXPECT_EQ(Sequence::create(std::vector<Action*>{forever}), nullptr);
    EXPECT_EQ(Spawn::create(none), nullptr);
    EXPECT_EQ(Spawn::create(forever, DelayTime::create(1)), nullptr);
    EXPECT_EQ(Repeat::create(forever, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(forever), nullptr);
    EXPECT_EQ(RepeatForever::create(none), nullptr);
    EXPECT_EQ(EaseBackIn::create(noInterval), nullptr);
    EXPECT_EQ(EaseIn::create(DelayTime::create(1), 0), nullptr);
    EXPECT_EQ(EaseIn::create(DelayTime::create(1), -2), nullptr);
    Node* node = addNode();
    node->runAction(Sequence::create(none));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
