/*
 * Checks the layout of a widget that sets an icon and a text side by side as one group around its
 * origin. Tests change the type, side, scale, text, size or gap through the widget, then read the
 * children's boxes back and compare them with the reported total width. The remaining tests cover
 * opacity conversion, where the icon's picture comes from, and the label's font settings.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "common/widgets/SortIconLabel.h"
#include "WidgetFixture.h"

namespace {

constexpr const char* kGem = "texture/share/icon/diafragment.png";

// Horizontal edges of both children in the widget's own coordinates, where 0 is the origin the
// group is laid out around.
struct Extent {
    float iconMin, iconMax, labelMin, labelMax;
};

Extent extentOf(SortIconLabel* widget) {
    eng::Rect icon = widget->getIconSpr()->getBoundingBox();
    eng::Rect label = widget->getLabel()->getBoundingBox();
    return {icon.minX(), icon.maxX(), label.minX(), label.maxX()};
}

using SortIconLabelTest = WidgetFixture;

TEST_F(SortIconLabelTest, TheGroupIsCentredOrEdgeAlignedWithTheGapBetween) {
    // With a total width T of 400, a centred group runs from -200 to 200. Type 1 runs from 0 to
    // 400 with the icon on the left, and from -400 to 0 with it on the right.
    struct Case {
        const char* name;
        int type;
        bool iconRight;
        float groupMin;             // in units of the total width T, from the origin
    };
    const Case cases[] = {
        {"centred, icon left", 0, false, -0.5f},
        {"centred, icon right", 0, true, -0.5f},
        {"from the origin, icon left", 1, false, 0.0f},
        {"to the origin, icon right", 1, true, -1.0f},
    };
    for (const Case& c : cases) {
        SortIconLabel* widget = SortIconLabel::create(kGem, "1,234,567", 90, 15);
        ASSERT_NE(widget, nullptr);
        // The scale is changed before the type and side, so the later layouts must work with the
        // scaled icon width and not the picture's own.
        widget->changeIconScale(1.5f);
        widget->changeType(c.type);
        widget->changeIconRightDirection(c.iconRight);

        float total = widget->getSumWidht();
        Extent e = extentOf(widget);
        // Taking the outer edges of both children lets the same check serve either side. The
        // group's width must equal the reported total, which already includes the gap.
        float groupMin = std::min(e.iconMin, e.labelMin), groupMax = std::max(e.iconMax, e.labelMax);
        EXPECT_NEAR(groupMax - groupMin, total, 0.01) << c.name;
        EXPECT_NEAR(groupMin, c.groupMin * total, 0.01) << c.name;
        float gap = c.iconRight ? e.iconMin - e.labelMax : e.labelMin - e.iconMax;
        EXPECT_NEAR(gap, 15, 0.01) << c.name << ": the icon is on its side with the gap between";
    }
}

TEST_F(SortIconLabelTest, WidthsCountScalesAndTheGap) {
    SortIconLabel* widget = SortIconLabel::create(kGem, "500", 60, 7.9f);    // the gap truncates to 7
    float icon = widget->getIconSpr()->getContentSize().width;
    float label = widget->getLabel()->getContentSize().width;
    ASSERT_GT(icon, 0) << "the icon picture was found";
    ASSERT_GT(label, 0) << "the font was found";
    EXPECT_FLOAT_EQ(widget->getSumWidht(), icon + label + 7);

    // This scale is set on the label directly, not through the widget, and the total must still
    // count it. An icon of 100 and a label of 60 would give 50 + 120 + 7 = 177.
    widget->getLabel()->setScaleX(2);
    widget->changeIconScale(0.5f);
    EXPECT_FLOAT_EQ(widget->getSumWidht(), icon * 0.5f + label * 2 + 7);
}

TEST_F(SortIconLabelTest, AnEmptyTextLeavesTheIconHalfTheGapOffTheOrigin) {
    // The gap still counts when the text has no width. The group is then the icon plus the gap,
    // centred, which moves the icon's middle half a gap away from the origin. Without a call to
    // choose a side, the icon is on the right, hence the positive value first.
    SortIconLabel* widget = SortIconLabel::create(kGem, "", 90);
    EXPECT_EQ(widget->getLabel()->getContentSize().width, 0);
    EXPECT_FLOAT_EQ(widget->getIconSpr()->getPositionX(), SortIconLabel::kDefaultDistance / 2.0f);
    widget->changeIconRightDirection(false);
    EXPECT_FLOAT_EQ(widget->getIconSpr()->getPositionX(), -SortIconLabel::kDefaultDistance / 2.0f);
}

TEST_F(SortIconLabelTest, MirroringKeepsTheWidthAndLaterChangesKeepTheCallersHeights) {
    SortIconLabel* widget = SortIconLabel::create(kGem, "12", 90, 10);
    // The caller adjusts the height on the label itself. Later layouts may move the children
    // sideways only, which the checks after the text change confirm.
    widget->getLabel()->setPositionY(-3);
    float width = widget->getSumWidht();
    // Named after the side the icon is on; a new widget starts with it on the right.
    Extent right = extentOf(widget);

    widget->changeIconRightDirection(false);
    Extent left = extentOf(widget);
    EXPECT_FLOAT_EQ(widget->getSumWidht(), width);
    EXPECT_NEAR(left.iconMin, -right.iconMax, 0.01) << "a mirror image about the origin";
    EXPECT_NEAR(left.labelMax, -right.labelMin, 0.01);

    widget->changeText("12,000");
    EXPECT_GT(widget->getSumWidht(), width);
    EXPECT_EQ(widget->getLabel()->getPositionY(), -3);
    EXPECT_EQ(widget->getIconSpr()->getPositionY(), 0);
    EXPECT_NEAR(extentOf(widget).labelMin - extentOf(widget).iconMax, 10, 0.01);

    widget->changeLabelSize(45);
    EXPECT_EQ(widget->getLabel()->getFontSize(), 45);
    widget->changeDistance(40);
    EXPECT_NEAR(extentOf(widget).labelMin - extentOf(widget).iconMax, 40, 0.01);
}

TEST_F(SortIconLabelTest, OpacityIsTruncatedToEightBitsOnBothChildren) {
    struct Case { float given; uint8_t applied; };
    // Fractions are cut off, not rounded, and values out of range stop at the ends: 300 gives 255
    // instead of wrapping to 44, and -4 gives 0 instead of 252.
    const Case cases[] = {{127.5f, 127}, {255, 255}, {0, 0}, {0.9f, 0}, {300, 255}, {-4, 0}};
    SortIconLabel* widget = SortIconLabel::create(kGem, "1", 50);
    for (const Case& c : cases) {
        widget->changeOpacity(c.given);
        EXPECT_EQ(widget->getIconSpr()->getOpacity(), c.applied) << c.given;
        EXPECT_EQ(widget->getLabel()->getOpacity(), c.applied) << c.given;
    }
}

TEST_F(SortIconLabelTest, ANamedSpriteFrameWinsOverThePictureFile) {
    eng::SpriteFrame* whole = eng::SpriteFrame::create(kGem);
    ASSERT_NE(whole, nullptr);
    // A 10 by 12 piece of the same texture, so the icon's size alone shows whether the named frame
    // was used.
    eng::SpriteFrame* part = eng::SpriteFrame::create(whole->texture(), eng::Rect(0, 0, 10, 12));
    eng::SpriteFrameCache::shared().addSpriteFrame(part, "gem_small");
    SortIconLabel* widget = SortIconLabel::create("gem_small", "9", 50);
    // The cache is shared by the whole process, so the name is taken out again before the checks.
    // The widget has already been built from the frame.
    eng::SpriteFrameCache::shared().removeSpriteFrameByName("gem_small");
    EXPECT_EQ(widget->getIconSpr()->getContentSize(), eng::Size(10, 12));

    // No frame is registered under this path, so the name is taken as a picture file.
    SortIconLabel* fromFile = SortIconLabel::create(kGem, "9", 50);
    EXPECT_EQ(fromFile->getIconSpr()->texturePath(), kGem);
}

TEST_F(SortIconLabelTest, TheLabelUsesTheGameFontLeftAligned) {
    SortIconLabel* widget = SortIconLabel::create(std::string(kGem), std::string("77"), 64);
    EXPECT_EQ(widget->getLabel()->getString(), "77");
    EXPECT_EQ(widget->getLabel()->getFontSize(), 64);
    EXPECT_EQ(widget->getLabel()->getAlignment(), eng::TextAlignment::Left);
}

}  // namespace
