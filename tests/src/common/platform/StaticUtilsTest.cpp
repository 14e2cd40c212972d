/*
 * Checks the shared static helpers in two groups. The pure ones, for angles, number text and day
 * and hour counts, run over tables of cases. The ones that touch nodes run on the fixture's scene,
 * where fixed time steps drive timers and actions, so the state at half a second or one second is
 * predictable. The legibility test goes further: it draws the scene into a software canvas and
 * measures the pixels.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/actions/DelayTime.h"
#include "engine/nodes/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/scene/Node.h"
#include "common/platform/StaticUtils.h"
#include "common/style/UiStyle.h"
#include "support/SceneFixture.h"

namespace {

// Angles are in degrees and grow clockwise from straight up, so x is the sine and y the cosine:
// -30 gives (-0.5, 0.866), up and to the left.
TEST(StaticUtils, AngleVectorPointsUpAtZeroAndRightAtNinety) {
    struct Case { float angle; float x, y; };
    const Case cases[] = {
        {0, 0, 1}, {90, 1, 0}, {-90, -1, 0}, {180, 0, -1}, {45, std::sqrt(0.5f), std::sqrt(0.5f)},
        {-30, -0.5f, std::sqrt(0.75f)},
    };
    for (const Case& c : cases) {
        eng::Vec2 v = StaticUtils::getAngleVector(c.angle);
        EXPECT_NEAR(v.x, c.x, 1e-6) << c.angle;
        EXPECT_NEAR(v.y, c.y, 1e-6) << c.angle;
    }
}

TEST(StaticUtils, RotationAimsAnUpwardSpriteAtTheTarget) {
    struct Case { eng::Vec2 a, b; float degrees; };
    const Case cases[] = {
        {{10, 10}, {10, 50}, 0},        // straight up
        {{10, 10}, {60, 10}, 90},       // to the right
        {{10, 10}, {10, -5}, 180},      // straight down
        {{10, 10}, {-40, 10}, 270},     // to the left comes out as 270, not -90
        {{0, 0}, {1, 1}, 45},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(StaticUtils::GetRotation(c.a, c.b), c.degrees, 1e-4) << c.b.x << "," << c.b.y;
        // The rotation and the angle vector are the same convention: the vector points at the target.
        eng::Vec2 dir = StaticUtils::getAngleVector(StaticUtils::GetRotation(c.a, c.b));
        // The angle vector has length 1, so the offset must be normalized first: from (10,10) to
        // (60,10) the offset (50,0) becomes (1,0).
        eng::Vec2 expected = (c.b - c.a).normalized();
        EXPECT_NEAR(dir.x, expected.x, 1e-5);
        EXPECT_NEAR(dir.y, expected.y, 1e-5);
    }
}

// The minus sign must not count as a digit when grouping, or -100 would become "-,100". LLONG_MIN
// is in the table because its positive value does not fit in a long long, so simply negating the
// number would overflow.
TEST(StaticUtils, NumbersGetACommaEveryThreeDigits) {
    struct Case { long long number; const char* text; };
    const Case cases[] = {
        {0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {100000, "100,000"}, {1234567, "1,234,567"},
        {LLONG_MAX, "9,223,372,036,854,775,807"},
        {-1234, "-1,234"}, {-100, "-100"}, {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) EXPECT_EQ(StaticUtils::numCovertDotString(c.number), c.text) << c.number;
}

// Integer division in C++ rounds toward zero, which would put second -1 into day 0. The counters
// must round down instead: -86401 seconds is just past one day before the epoch, so it gives day
// -2 and hour -25.
TEST(StaticUtils, DayAndHourCountersFloorAcrossTheEpoch) {
    struct Case { long long seconds, days, hours; };
    const Case cases[] = {
        {0, 0, 0}, {3599, 0, 0}, {3600, 0, 1}, {86399, 0, 23}, {86400, 1, 24},
        {-1, -1, -1}, {-86400, -1, -24}, {-86401, -2, -25},
        {1700000000, 19675, 472222},    // 2023-11-14 22:13:20 UTC
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StaticUtils::getDayCnt(c.seconds), c.days) << c.seconds;
        EXPECT_EQ(StaticUtils::getHourCnt(c.seconds), c.hours) << c.seconds;
    }
}

using StaticUtilsScene = SceneFixture;

TEST_F(StaticUtilsScene, StoppingSchedulesReachesTheWholeSubtreeOnly) {
    eng::Node* root = eng::Node::create();
    eng::Node* child = eng::Node::create();
    eng::Node* grandchild = eng::Node::create();
    eng::Node* sibling = eng::Node::create();
    scene->addChild(root);
    scene->addChild(sibling);
    root->addChild(child);
    child->addChild(grandchild);

    int fired = 0;
    for (eng::Node* node : {root, child, grandchild, sibling}) {
        node->scheduleOnce([&fired](float) { ++fired; }, 0.5f, "later");
        node->runAction(eng::DelayTime::create(5));
    }
    StaticUtils::stopSchesuleAllChild(root);
    // One second in total: past the 0.5 s timers but well short of the 5 s delay, so an action
    // that was not stopped still counts as running.
    steps(60, 1.0f / 60);

    EXPECT_EQ(fired, 1);            // only the sibling's timer
    for (eng::Node* node : {root, child, grandchild}) {
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        EXPECT_FALSE(node->isScheduled("later"));
    }
    // The sibling shares the parent of root, not its subtree, so its action must survive.
    EXPECT_EQ(sibling->getNumberOfRunningActions(), 1u);
    StaticUtils::stopSchesuleAllChild(nullptr);     // nothing to stop, nothing breaks
}

TEST_F(StaticUtilsScene, AFloatingNoticeRisesFadesAndRemovesItselfAfterOneSecond) {
    eng::Node* bar = eng::Node::create();
    scene->addChild(bar);
    eng::Label* notice = StaticUtils::showMessage("NEED MORE...", bar, {100, 40}, {0, 30}, 50, 100);
    ASSERT_NE(notice, nullptr);
    // The notice takes itself off its parent at the end; this reference keeps it alive so the
    // checks after that can still read it.
    eng::RefPtr<eng::Label> keep(notice);
    EXPECT_EQ(notice->getParent(), bar);
    EXPECT_EQ(notice->getLocalZOrder(), 100);
    EXPECT_EQ(notice->getString(), "NEED MORE...");
    EXPECT_EQ(notice->getFontSize(), UiStyle::noticeMinSize) << "raised to the legible size";

    step(0.5f);
    // Halfway through, the notice has covered half of the 30 units: 40 + 15 = 55. The opacity is
    // half of 255, 127.5, and the tolerance of 1 accepts either rounding.
    EXPECT_NEAR(notice->getPositionY(), 55, 0.01);
    EXPECT_NEAR(notice->getOpacity(), 128, 1);
    EXPECT_EQ(notice->getParent(), bar);

    step(0.5f);
    EXPECT_EQ(notice->getParent(), nullptr);
    EXPECT_EQ(notice->getOpacity(), 0);
    EXPECT_EQ(notice->getPosition(), eng::Vec2(100, 70));
}

// A refusal floats over white offers in the fragments' colours: tinted teal or yellow it must still
// read, its glyphs at least 40 units tall, their darkest edge at 4.5:1 or more against the white.
TEST_F(StaticUtilsScene, AFloatingNoticeIsLegibleOnWhiteInEveryTint) {
    eng::FileUtils::shared().setAssetRoot(SKIRMORA_BUILD_DIR "/assets");
    // Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted,
    // giving 0 for black and 1 for white.
    auto luminance = [](const uint8_t* p) {
        auto lin = [](double c) { c /= 255; return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(p[0]) + 0.7152 * lin(p[1]) + 0.0722 * lin(p[2]);
    };
    for (eng::Color3B tint : {UiStyle::shurikenGreen, UiStyle::knifeYellow}) {
        eng::Label* notice = StaticUtils::showMessage("NEED MORE...", scene, {200, 100}, {0, 30}, 50, 100);
        ASSERT_NE(notice, nullptr);
        notice->setColor(tint);
        std::string error;
        auto canvas = eng::SoftwareCanvas::create(400, 200, {400, 200}, error);
        ASSERT_TRUE(canvas) << error;
        canvas->clear({255, 255, 255, 255});
        scene->visit(canvas->renderer(), eng::Affine::identity());
        canvas->finish();
        // The start values make an empty picture fail: with no coloured pixel the height is -1 -
        // 200 + 1 = -200 and the contrast is 1.05 / 1.05 = 1.
        int top = 200, bottom = -1;
        double darkest = 1;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 400; ++x) {
                const eng::Color4B c = canvas->pixel(x, y);
                const uint8_t p[3] = {c.r, c.g, c.b};
                // Pure white is the cleared background; whatever else is found belongs to the
                // notice, its antialiased edges included.
                if (c.r == 255 && c.g == 255 && c.b == 255) continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                darkest = std::min(darkest, luminance(p));
            }
        EXPECT_GE(bottom - top + 1, 40) << "glyph height";
        // A ratio of 4.5 against white needs a darkest luminance of at most 1.05 / 4.5 - 0.05,
        // about 0.183.
        EXPECT_GE(1.05 / (darkest + 0.05), 4.5) << "contrast against white";
        // No time passes in this test, so the notice would not leave by itself and would be drawn
        // again under the next tint.
        notice->removeFromParent();
    }
    eng::FileUtils::shared().setAssetRoot("");
}

TEST(StaticUtils, ANoticeWithoutAParentIsRefused) {
    EXPECT_EQ(StaticUtils::showMessage("NEED GEM", nullptr, {0, 0}, {0, 30}, 50, 100), nullptr);
}

}  // namespace
