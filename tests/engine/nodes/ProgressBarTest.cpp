/*
 * Checks a bar that shows part of its sprite: first the fraction it computes, then the pixels it
 * draws, then its percentage while an action changes it over time. The pixel test relies on the
 * fixture's one-to-one canvas, so design units and pixels agree. The animated test advances time
 * by hand in steps of 1/60 s, which makes the halfway value predictable.
 */
#include <gtest/gtest.h>

#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/ProgressTo.h"
#include "NodeFixture.h"

using namespace eng;

using ProgressBarTest = NodeFixture;

// The expected rectangle is a fraction of the picture, 0 to 1 on each axis with y upward, not a
// size in units.
struct FractionCase {
    Vec2 midpoint, rate;
    float percentage;
    Rect shown;
};

// Along each axis the cases fit length = 1 - rate + rate * percentage / 100 and start = midpoint *
// (1 - length). Midpoint 1, rate 1 and 25 percent give length 0.25 and start 0.75. A rate of 0
// keeps that axis whole.
TEST_F(ProgressBarTest, ThePercentageUncoversThePartTheMidpointAndRateSay) {
    const FractionCase cases[] = {
        {{0, 0}, {1, 0}, 40, {0, 0, 0.4f, 1}},          // fills from the left
        {{1, 0}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},     // from the right
        {{0, 0}, {0, 1}, 30, {0, 0, 1, 0.3f}},          // from the bottom
        {{0.5f, 0.5f}, {1, 1}, 50, {0.25f, 0.25f, 0.5f, 0.5f}},   // out from the middle
        {{0, 0}, {1, 0}, 0, {0, 0, 0, 1}},
        {{0, 0}, {1, 0}, 100, {0, 0, 1, 1}},
        {{0, 0}, {1, 0}, 150, {0, 0, 1, 1}},            // clamped
        {{0, 0}, {1, 0}, -5, {0, 0, 0, 1}},
    };
    ProgressBar* bar = ProgressBar::create(Sprite::create(picture("bar.png", 100, 20)));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getContentSize(), (Size{100, 20}));
    for (const auto& c : cases) {
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percentage);
        Rect f = bar->shownFraction();
        std::string where = "percentage " + std::to_string(c.percentage);
        EXPECT_NEAR(f.minX(), c.shown.minX(), 1e-5) << where;
        EXPECT_NEAR(f.maxX(), c.shown.maxX(), 1e-5) << where;
        EXPECT_NEAR(f.minY(), c.shown.minY(), 1e-5) << where;
        EXPECT_NEAR(f.maxY(), c.shown.maxY(), 1e-5) << where;
    }
    EXPECT_FALSE(ProgressBar::create(nullptr));
}

TEST_F(ProgressBarTest, AtFortyPercentItDrawsTheLeftTwoFifthsOfItsPicture) {
    ASSERT_TRUE(writeQuarterPicture(dir.file("q.png"), 100, 40));
    ProgressBar* bar = ProgressBar::create(Sprite::create("q.png"));
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(40);
    bar->setPosition(100, 100);                 // spans x 50-150, y 80-120
    scene->addChild(bar);
    auto canvas = draw(200, 200);
    EXPECT_EQ(at(*canvas, 52, 115), (Color4B{255, 0, 0, 255}));    // top left keeps its red
    EXPECT_EQ(at(*canvas, 52, 85), (Color4B{0, 0, 255, 255}));     // bottom left its blue
    // 40 percent of 100 units puts the cut at x = 50 + 40 = 90, so this probe and the next lie 2
    // units either side of it.
    EXPECT_EQ(at(*canvas, 88, 105), (Color4B{255, 0, 0, 255}));    // just inside 40 %
    EXPECT_EQ(at(*canvas, 92, 105), (Color4B{0, 0, 0, 255}));      // just past it
    EXPECT_EQ(at(*canvas, 140, 100), (Color4B{0, 0, 0, 255}));
}

TEST_F(ProgressBarTest, ProgressToRunsFromWhereTheBarIsToItsTarget) {
    ProgressBar* bar = ProgressBar::create(Sprite::create(picture("bar.png", 100, 20)));
    scene->addChild(bar);
    bar->setPercentage(10);
    bar->runAction(ProgressTo::create(1, 70));
    steps(30, 1.0f / 60);
    // 30 steps are half of the one second: 10 + (70 - 10) * 0.5 = 40. A step is worth 1 percent,
    // so the tolerance would not hide one step too many.
    EXPECT_NEAR(bar->getPercentage(), 40, 0.5f);
    // 70 steps in total overrun the 60 the action lasts, so it has to stop exactly on its target.
    steps(40, 1.0f / 60);
    EXPECT_EQ(bar->getPercentage(), 70);
    Node* plain = Node::create();
    scene->addChild(plain);
    plain->runAction(ProgressTo::create(0.1f, 50));     // not a bar: nothing happens
    steps(10, 1.0f / 60);
}
