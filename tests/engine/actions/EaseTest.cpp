#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseExponentialInOut.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseQuarticOut.h"
#include "engine/actions/MoveTo.h"
#include "ActionFixture.h"

using namespace eng;

namespace {

// Each ease at t = 0, 0.25, 0.5, 0.75, 1, worked out from its formula by hand.
struct EaseCase {
    std::string name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    float at25, at50, at75;
};

const EaseCase kEaseCases[] = {
    // 2^(10(2t - 1)) / 2 below the middle, 1 - 2^(-10(2t - 1)) / 2 above it.
    {"ExponentialInOut", [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 0.015625f, 0.5f, 0.984375f},
    // 1 - 2^(-10t)
    {"ExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.8232233f, 0.96875f, 0.9944757f},
    // 1 - (1 - t)^4
    {"QuarticOut", [](ActionInterval* a) { return EaseQuarticOut::create(a); }, 0.68359375f, 0.9375f, 0.99609375f},
    // t^2 ((s + 1) t - s) with s = 1.70158: dips below 0 first
    {"BackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, -0.0641366f, -0.0876975f, 0.1825903f},
    // 1 - backIn(1 - t): passes 1 and comes back
    {"BackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, 0.8174097f, 1.0876975f, 1.0641366f},
    {"InRate1_5", [](ActionInterval* a) { return EaseIn::create(a, 1.5f); }, 0.125f, 0.3535534f, 0.6495191f},
    {"InRate2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.0625f, 0.25f, 0.5625f},
};

class EaseTest : public ActionFixture, public ::testing::WithParamInterface<EaseCase> {};

// Read through a MoveTo from x = 0 to x = 1000, so the node's x is 1000 times the eased progress.
TEST_P(EaseTest, FollowsItsCurveAndMapsTheEndsExactly) {
    const EaseCase& c = GetParam();
    Node* node = addNode();
    node->runAction(c.wrap(MoveTo::create(1, {1000, 0})));
    step(0);
    EXPECT_EQ(node->getPositionX(), 0);
    for (float e : {c.at25, c.at50, c.at75}) {
        step(0.25f);
        EXPECT_NEAR(node->getPositionX(), 1000 * e, 1e-3) << "expected progress " << e;
    }
    step(0.25f);
    EXPECT_EQ(node->getPositionX(), 1000);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Stepped in uneven frames whose sum is not exactly the duration, every ease still lands on the end.
TEST_P(EaseTest, LandsExactlyOnTheEndAfterManyFrames) {
    Node* node = addNode();
    node->setPosition(12.34f, 0.7f);
    node->runAction(GetParam().wrap(MoveTo::create(0.7f, {0.7f, 0.05f})));
    int frames = 0;
    while (node->getNumberOfRunningActions() > 0 && frames++ < 1000) step(frames % 2 ? 1.0f / 60 : 1.0f / 45);
    EXPECT_EQ(node->getPosition(), Vec2(0.7f, 0.05f));
}

INSTANTIATE_TEST_SUITE_P(Eases, EaseTest, ::testing::ValuesIn(kEaseCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
