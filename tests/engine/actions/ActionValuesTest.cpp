/*
 * Runs actions on a node in hand-fed frames and compares what the node reads with numbers worked
 * out in advance. One table serves many action kinds: a row supplies the set-up, the action and
 * the reader, and a single test body plays it at 0, 0.5 and 1 s. Turning to an angle has a table
 * of its own. The tests after the tables cover what a row cannot hold: odd durations, several
 * moves at once, code moving the node between frames, and an eased move.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/EaseExponentialInOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/TintTo.h"
#include "engine/scene/Node.h"
#include "ActionFixture.h"

using namespace eng;

namespace {

// One action kind: how to set the node up, the action (1 s long), what to read off the node, and
// the readings at t = 0, 0.5 and 1.
struct ValueCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores.
    std::string name;
    std::function<void(Node*)> setUp;
    // A factory and not an action, because the table is built before any test has a node; the test
    // body makes a fresh action from it.
    std::function<Action*()> make;
    std::function<std::vector<float>(const Node*)> read;
    // Each needs as many numbers as read returns. start and end are compared exactly, middle
    // within 1e-3.
    std::vector<float> start, middle, end;
};

std::vector<float> position(const Node* n) { return {n->getPositionX(), n->getPositionY()}; }
std::vector<float> scale(const Node* n) { return {n->getScaleX(), n->getScaleY()}; }
std::vector<float> rotation(const Node* n) { return {n->getRotation()}; }
// The cast lets whole-number opacity go into the same vector of floats as the other readings.
std::vector<float> opacity(const Node* n) { return {float(n->getOpacity())}; }
std::vector<float> color(const Node* n) {
    Color3B c = n->getColor();
    return {float(c.r), float(c.g), float(c.b)};
}

// A start away from the origin tells "to" from "by": from (10, 20), MoveTo {110, 220} ends there,
// while MoveBy {100, -50} ends at (110, -30).
void placeAt(Node* n) { n->setPosition(10, 20); }

class ActionEndTest : public ActionFixture {};

// Middles are halfway between the ends, plus the hop for jumps: two hops of 50 over a rise of 40
// give y = 20 + 20 + 0 = 40. Bytes round a half up: FadeIn is at 127.5 and reads 128, TintTo's
// blue is at 100 + 155 / 2 = 177.5 and reads 178. FadeIn starts from the opacity the node has, so
// 127 gives 191. ScaleBy multiplies, so 3 by 2 ends at 6, and RotateBy is not wrapped to one turn.
const ValueCase kValueCases[] = {
    {"MoveTo", placeAt, [] { return MoveTo::create(1, {110, 220}); }, position, {10, 20}, {60, 120}, {110, 220}},
    {"MoveBy", placeAt, [] { return MoveBy::create(1, {100, -50}); }, position, {10, 20}, {60, -5}, {110, -30}},
    // One hop peaks at the middle; two hops touch down there.
    {"JumpByOneHop", placeAt, [] { return JumpBy::create(1, {100, 0}, 50, 1); }, position, {10, 20}, {60, 70}, {110, 20}},
    {"JumpByTwoHops", placeAt, [] { return JumpBy::create(1, {100, 40}, 50, 2); }, position, {10, 20}, {60, 40}, {110, 60}},
    {"ScaleToUniform", [](Node* n) { n->setScale(1); }, [] { return ScaleTo::create(1, 3); }, scale, {1, 1}, {2, 2}, {3, 3}},
    {"ScaleToXY", [](Node* n) { n->setScale(1); }, [] { return ScaleTo::create(1, 2, 4); }, scale, {1, 1}, {1.5, 2.5}, {2, 4}},
    {"ScaleBy", [](Node* n) { n->setScale(3, 2); }, [] { return ScaleBy::create(1, 2); }, scale, {3, 2}, {4.5, 3}, {6, 4}},
    {"ScaleByXY", [](Node* n) { n->setScale(3, 2); }, [] { return ScaleBy::create(1, 0.5f, 3); }, scale, {3, 2}, {2.25, 4}, {1.5, 6}},
    {"RotateBy", [](Node* n) { n->setRotation(30); }, [] { return RotateBy::create(1, 720); }, rotation, {30}, {390}, {750}},
    {"RotateByCounterClockwise", [](Node* n) { n->setRotation(30); }, [] { return RotateBy::create(1, -90); }, rotation, {30}, {-15}, {-60}},
    {"FadeTo", [](Node* n) { n->setOpacity(255); }, [] { return FadeTo::create(1, 51); }, opacity, {255}, {153}, {51}},
    {"FadeIn", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); }, opacity, {0}, {128}, {255}},
    {"FadeInFromHalf", [](Node* n) { n->setOpacity(127); }, [] { return FadeIn::create(1); }, opacity, {127}, {191}, {255}},
    {"FadeOut", [](Node* n) { n->setOpacity(255); }, [] { return FadeOut::create(1); }, opacity, {255}, {128}, {0}},
    {"TintTo", [](Node* n) { n->setColor({255, 0, 100}); }, [] { return TintTo::create(1, {0, 128, 255}); }, color,
     {255, 0, 100}, {128, 64, 178}, {0, 128, 255}},
};

class ActionValueTest : public ActionEndTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ActionValueTest, HasItsValueAtStartMiddleAndEnd) {
    const ValueCase& c = GetParam();
    Node* node = addNode();
    c.setUp(node);
    node->runAction(c.make());

    // A frame of no length puts the action at t = 0 without using up any of its second.
    step(0);
    EXPECT_EQ(c.read(node), c.start) << "start";
    step(0.5f);
    std::vector<float> middle = c.read(node);
    // Stops the test here on a size mismatch, since the loop below indexes both vectors by the
    // same i.
    ASSERT_EQ(middle.size(), c.middle.size());
    for (size_t i = 0; i < middle.size(); ++i) EXPECT_NEAR(middle[i], c.middle[i], 1e-3) << "middle " << i;
    step(0.5f);
    EXPECT_EQ(c.read(node), c.end) << "end";
    // 0.5 + 0.5 is exactly 1 in float, so the action finishes in this very frame and must no
    // longer count as running.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Actions, ActionValueTest, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return info.param.name; });

// Rotation is in degrees, clockwise; RotateTo takes the shorter way and lands on the angle asked for.
struct TurnCase {
    // middle is the angle read after half of the 1 s turn.
    float from, to, middle;
};

class RotateToTest : public ActionEndTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RotateToTest, TurnsTheShortWayAndEndsOnTheAngle) {
    const TurnCase& c = GetParam();
    Node* node = addNode();
    node->setRotation(c.from);
    node->runAction(RotateTo::create(1, c.to));
    step(0.5f);
    EXPECT_NEAR(node->getRotation(), c.middle, 1e-3);
    step(0.5f);
    // Exact, and not merely the same direction: 350 to 10 passes through 360, yet must read 10 at
    // the end and not 370.
    EXPECT_EQ(node->getRotation(), c.to);
}

// The middle goes on from the start angle without wrapping. From 350 to 10 the short way is +20,
// so the middle is 360; from 0 to 270 it is -90, so -45. 810 is two turns and 90, so going to 0
// turns back by 90 and passes 765.
INSTANTIATE_TEST_SUITE_P(Angles, RotateToTest,
                         ::testing::Values(TurnCase{350, 10, 360}, TurnCase{10, 350, 0}, TurnCase{0, 270, -45},
                                           TurnCase{810, 0, 765}, TurnCase{-30, 60, 15}, TurnCase{0, -5, -2.5f},
                                           TurnCase{12.34f, 0.7f, 6.52f}));

// Values where start + (end - start) * 1 misses the end in float: the end must still be exact,
// whatever the frame times add up to.
TEST_F(ActionEndTest, ToActionsLandExactlyOnTheirEndValues) {
    Node* node = addNode();
    node->setPosition(12.34f, 0.7f);
    node->setScale(12.34f, 0.7f);
    node->setOpacity(3);
    node->setColor({3, 250, 77});
    // The four actions change different properties, so they can run side by side. 0.7 s is
    // nominally 42 frames of 1/60 s, but neither number is exact in float, so the loop steps until
    // they are done instead of counting frames.
    node->runAction(MoveTo::create(0.7f, {0.7f, 0.05f}));
    node->runAction(ScaleTo::create(0.7f, 0.3f, 0.1f));
    node->runAction(FadeTo::create(0.7f, 254));
    node->runAction(TintTo::create(0.7f, {254, 1, 78}));
    while (node->getNumberOfRunningActions() > 0) step(1.0f / 60);
    EXPECT_EQ(node->getPosition(), Vec2(0.7f, 0.05f));
    EXPECT_EQ(node->getScaleX(), 0.3f);
    EXPECT_EQ(node->getScaleY(), 0.1f);
    EXPECT_EQ(node->getOpacity(), 254);
    EXPECT_EQ(node->getColor(), (Color3B{254, 1, 78}));
}

// Several MoveBy (and JumpBy) on one node add up, and so does code moving it meanwhile.
TEST_F(ActionEndTest, MoveByAddsToOtherMovesOfTheNode) {
    Node* node = addNode();
    node->setPosition(10, 20);
    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(MoveBy::create(1, {0, 50}));
    node->runAction(JumpBy::create(1, {-40, 0}, 30, 1));
    step(0.5f);
    // Halfway, x has half of +100 and half of -40, giving 40; y has half of +50 and the hop's full
    // height of 30, giving 75.
    EXPECT_NEAR(node->getPositionX(), 10 + 50 - 20, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 20 + 25 + 30, 1e-3);
    // Stands for game code moving the node in mid-action. A move that wrote start + delta * t each
    // frame would wipe this shift out.
    node->setPosition(node->getPosition() + Vec2{5, -5});
    step(0.5f);
    // The shift of (5, -5) is still there at the end, and the hop adds nothing once it has landed:
    // (75, 65).
    EXPECT_NEAR(node->getPositionX(), 10 + 100 - 40 + 5, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 20 + 50 - 5, 1e-3);
}

// A MoveBy under an ease still ends exactly its delta away, its steps taken along the curve.
TEST_F(ActionEndTest, EasedMoveByEndsAtStartPlusDelta) {
    Node* node = addNode();
    node->setPosition(1.5f * 1242, 1104);
    node->runAction(EaseExponentialInOut::create(MoveBy::create(0.4f, {-1242, 0})));
    // A quarter of the 0.4 s. The curve gives 2^-5 / 2 = 0.015625 there, about 19 of the 1242
    // units, where an even pace would have covered 310.5.
    step(0.1f);
    EXPECT_LT(node->getPositionX(), 1.5f * 1242);
    EXPECT_GT(node->getPositionX(), 1.5f * 1242 - 1242 * 0.25f);   // slow start
    while (node->getNumberOfRunningActions() > 0) step(1.0f / 60);
    // Compared exactly, so the many small steps must not leave a rounding remainder: 1863 - 1242 =
    // 621.
    EXPECT_EQ(node->getPositionX(), 0.5f * 1242);
    EXPECT_EQ(node->getPositionY(), 1104);
}

}  // namespace
