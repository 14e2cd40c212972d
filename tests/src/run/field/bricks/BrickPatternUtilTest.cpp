/*
 * Compares the fixed brick layouts with a table of expected sizes and end entries, and keeps their
 * positions and types within bounds. The table from allLayouts() feeds two tests: one builds each
 * row's layout and checks it, the other uses the order of the rows to match a pattern index with
 * its layout. The remaining tests cover indexes out of range and the evenly spaced opening row of
 * layout 18.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "run/field/bricks/BrickPatternUtil.h"

namespace {

using Layout = std::function<std::vector<BrickSpawnInfo>()>;

// Holding the builder as a function lets one loop run over all layouts and lets failures carry the
// layout's name. For a layout with one entry, such as tutorial 2, first and last are the same.
struct LayoutCase {
    std::string name;
    Layout build;
    size_t count;
    BrickSpawnInfo first, last;     // the order of the entries matters to the spawn order
};

// The order of the rows is part of the contract: three tutorial rows, then layouts 1 to 18 in
// sequence, because the index test skips the first three and counts on from there.
std::vector<LayoutCase> allLayouts() {
    using P = BrickPatternUtil;
    return {
        {"tutorial 1", P::getTutoStage_1, 5, {{621, 1020}, 0}, {{121, 950}, 0}},
        {"tutorial 2", P::getTutoStage_2, 1, {{621, 1530}, 0}, {{621, 1530}, 0}},
        {"tutorial 3", P::getTutoStage_3, 3, {{461, 1550}, 0}, {{781, 1550}, 1}},
        {"layout 1", P::getType_1_pattern, 18, {{222, 918}, 2}, {{222, 1558}, 3}},
        {"layout 2", P::getType_2_pattern, 12, {{380, 1136}, 6}, {{940, 1776}, 11}},
        {"layout 3", P::getType_3_pattern, 18, {{362, 935}, 15}, {{682, 1735}, 11}},
        {"layout 4", P::getType_4_pattern, 15, {{381, 920}, 5}, {{621, 1720}, 2}},
        {"layout 5", P::getType_5_pattern, 14, {{221, 1153}, 14}, {{381, 1473}, 15}},
        {"layout 6", P::getType_6_pattern, 16, {{141, 917}, 11}, {{1101, 1877}, 14}},
        {"layout 7", P::getType_7_pattern, 14, {{140, 1060}, 1}, {{620, 1460}, 7}},
        {"layout 8", P::getType_8_pattern, 14, {{621, 1238}, 3}, {{301, 918}, 11}},
        {"layout 9", P::getType_9_pattern, 13, {{621, 919}, 3}, {{1101, 1559}, 11}},
        {"layout 10", P::getType_10_pattern, 18, {{149, 917}, 14}, {{781, 1477}, 8}},
        {"layout 11", P::getType_11_pattern, 13, {{142, 920}, 13}, {{142, 1720}, 14}},
        {"layout 12", P::getType_12_pattern, 16, {{290, 1050}, 6}, {{1010, 1690}, 2}},
        {"layout 13", P::getType_13_pattern, 15, {{140, 1135}, 14}, {{780, 1695}, 9}},
        {"layout 14", P::getType_14_pattern, 13, {{621, 918}, 2}, {{701, 1718}, 4}},
        {"layout 15", P::getType_15_pattern, 13, {{142, 1157}, 7}, {{1102, 1717}, 11}},
        {"layout 16", P::getType_16_pattern, 12, {{305, 919}, 3}, {{865, 1399}, 4}},
        {"layout 17", P::getType_17_pattern, 10, {{189, 1347}, 9}, {{958, 1747}, 13}},
        {"layout 18", P::getType_18_pattern, 15, {{262, 1005}, 10}, {{1088.5f, 1485}, 3}},
    };
}

void expectSame(const BrickSpawnInfo& actual, const BrickSpawnInfo& expected, const std::string& what) {
    EXPECT_EQ(actual.position, expected.position) << what;
    EXPECT_EQ(actual.type, expected.type) << what;
}

TEST(BrickPatternUtil, EveryLayoutHasItsCountAndOrderAndStaysInThePlayField) {
    for (const LayoutCase& c : allLayouts()) {
        std::vector<BrickSpawnInfo> layout = c.build();
        // This has to stop the test on a mismatch, since front() and back() on an empty list are
        // undefined.
        ASSERT_EQ(layout.size(), c.count) << c.name;
        expectSame(layout.front(), c.first, c.name + " first entry");
        expectSame(layout.back(), c.last, c.name + " last entry");
        for (const BrickSpawnInfo& info : layout) {
            // The bounds are inclusive and some are reached: the last entry of tutorial 1 stands
            // at x 121 and that of layout 6 at y 1877. Types end at 15, just below the boss types.
            EXPECT_GE(info.position.x, 121) << c.name;
            EXPECT_LE(info.position.x, 1109) << c.name;
            EXPECT_GE(info.position.y, 900) << c.name;
            EXPECT_LE(info.position.y, 1877) << c.name;
            EXPECT_GE(info.type, 0) << c.name;
            EXPECT_LE(info.type, 15) << c.name;
        }
    }
}

TEST(BrickPatternUtil, NormalPatternIndexNGivesLayoutNPlusOne) {
    std::vector<LayoutCase> layouts = allLayouts();
    for (int index = 0; index < BrickPatternUtil::kNormalPatternCnt; ++index) {
        // Index 0 reads row 3, layout 1, and index 17 reads row 20, layout 18. If
        // kNormalPatternCnt grows, the table needs a row for each new layout, or this reads past
        // its end.
        const LayoutCase& c = layouts[3 + index];
        std::vector<BrickSpawnInfo> byIndex = BrickPatternUtil::getNormalPattern(index);
        std::vector<BrickSpawnInfo> direct = c.build();
        ASSERT_EQ(byIndex.size(), direct.size()) << c.name;
        for (size_t i = 0; i < direct.size(); ++i) expectSame(byIndex[i], direct[i], c.name);
    }
}

TEST(BrickPatternUtil, IndexOutsideTheEighteenGivesAnEmptyList) {
    // -1 and 18 are the nearest values outside the valid range of 0 to 17, one on each side.
    for (int index : {-1, 18, 1000}) EXPECT_TRUE(BrickPatternUtil::getNormalPattern(index).empty()) << index;
}

TEST(BrickPatternUtil, LayoutEighteenOpensWithFourOddBoxes259Apart) {
    // The x positions run 262, 521, 780 and 1039. Whole numbers of this size are exact in a float,
    // so plain equality is enough.
    std::vector<BrickSpawnInfo> layout = BrickPatternUtil::getType_18_pattern();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(layout[i].type, 10);
        EXPECT_EQ(layout[i].position.y, 1005);
        if (i > 0) {
            EXPECT_EQ(layout[i].position.x - layout[i - 1].position.x, 259);
        }
    }
}

}  // namespace
