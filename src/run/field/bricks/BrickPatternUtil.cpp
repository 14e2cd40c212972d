/*
 * Holds the brick layouts as constant tables and hands them out as fresh vectors. Each entry pairs
 * a position with a brick type, and a larger y is higher on the screen. kNormalPatterns lines up
 * the ordinary layouts by index for getNormalPattern(), from which the brick manager draws a wave
 * at random, while the tutorial layouts stay outside that list and are asked for by name. Every
 * layout leaves through a copy, so nothing a caller does to it reaches the tables.
 */
#include "run/field/bricks/BrickPatternUtil.h"

#include <array>
#include <span>

namespace {

// Entries in the order the brick manager spawns them. Some positions come from sums of brick sizes
// (160 for a box or triangle side, 320 for a long side); these are the results.
constexpr BrickSpawnInfo kTuto1[] = {
    {{621, 1020}, 0}, {{621, 1340}, 0}, {{621, 1660}, 14}, {{121, 1660}, 12}, {{121, 950}, 0},
};
// A single brick, which the manager gives 5 hit points.
constexpr BrickSpawnInfo kTuto2[] = {
    {{621, 1530}, 0},
};
// A row of three, 160 apart, to which the manager gives 1 hit point each.
constexpr BrickSpawnInfo kTuto3[] = {
    {{461, 1550}, 0}, {{621, 1550}, 2}, {{781, 1550}, 1},
};
// A valley: the bottom row at y 918 runs from x 222 to 1012, and the rows above lose their middle
// until only 222 is left at y 1558.
constexpr BrickSpawnInfo kType1[] = {
    {{222, 918}, 2}, {{382, 918}, 3}, {{542, 918}, 2}, {{702, 918}, 3}, {{852, 918}, 2},
    {{1012, 918}, 2}, {{222, 1078}, 2}, {{382, 1078}, 14}, {{542, 1078}, 11}, {{852, 1078}, 3},
    {{1012, 1078}, 3}, {{222, 1238}, 3}, {{382, 1238}, 12}, {{852, 1238}, 13}, {{1012, 1238}, 2},
    {{222, 1398}, 2}, {{1012, 1398}, 13}, {{222, 1558}, 3},
};
// Mirrored about x = 620: a brick at 380 has its partner at 860, one at 300 at 940. Moving one
// means moving the other.
constexpr BrickSpawnInfo kType2[] = {
    {{380, 1136}, 6}, {{620, 1136}, 0}, {{860, 1136}, 6}, {{300, 1376}, 9}, {{620, 1376}, 7},
    {{940, 1376}, 9}, {{380, 1616}, 4}, {{620, 1616}, 2}, {{860, 1616}, 4}, {{300, 1776}, 13},
    {{620, 1776}, 15}, {{940, 1776}, 11},
};
// The positions mirror about x = 602, for example 202 and 1002, but the types of a pair often
// differ.
constexpr BrickSpawnInfo kType3[] = {
    {{362, 935}, 15}, {{522, 935}, 12}, {{682, 935}, 14}, {{842, 935}, 15}, {{522, 1095}, 1},
    {{682, 1095}, 3}, {{202, 1255}, 13}, {{362, 1255}, 0}, {{522, 1255}, 2}, {{682, 1255}, 0},
    {{842, 1255}, 3}, {{1002, 1255}, 11}, {{362, 1415}, 13}, {{522, 1495}, 7}, {{682, 1495}, 9},
    {{842, 1415}, 11}, {{522, 1735}, 13}, {{682, 1735}, 11},
};
// Mirrored about x = 621, with a closed row of five at y 1400, 160 apart.
constexpr BrickSpawnInfo kType4[] = {
    {{381, 920}, 5}, {{621, 920}, 1}, {{861, 920}, 5}, {{301, 1160}, 9}, {{621, 1080}, 15},
    {{941, 1160}, 9}, {{301, 1400}, 0}, {{461, 1400}, 0}, {{621, 1400}, 0}, {{781, 1400}, 0},
    {{941, 1400}, 0}, {{381, 1560}, 13}, {{621, 1560}, 6}, {{861, 1560}, 11}, {{621, 1720}, 2},
};
// The sides differ: the one brick at (381, 1233) faces two at x 861, whose heights 1153 and 1313
// average to 1233.
constexpr BrickSpawnInfo kType5[] = {
    {{221, 1153}, 14}, {{221, 1313}, 13}, {{381, 1233}, 8}, {{621, 1153}, 4}, {{621, 1313}, 6},
    {{541, 993}, 14}, {{701, 993}, 11}, {{541, 1473}, 13}, {{701, 1473}, 12}, {{861, 1153}, 14},
    {{861, 1313}, 13}, {{1021, 1153}, 11}, {{1021, 1313}, 12}, {{381, 1473}, 15},
};
// A ring in rows 160 apart, mirrored both about x = 621 and about y = 1397, so a moved brick can
// have up to three partners.
constexpr BrickSpawnInfo kType6[] = {
    {{141, 917}, 11}, {{621, 917}, 0}, {{1101, 917}, 13}, {{461, 1077}, 3}, {{781, 1077}, 3},
    {{301, 1237}, 3}, {{941, 1237}, 3}, {{141, 1397}, 1}, {{1101, 1397}, 1}, {{301, 1557}, 2},
    {{941, 1557}, 2}, {{461, 1717}, 2}, {{781, 1717}, 2}, {{141, 1877}, 12}, {{621, 1877}, 0},
    {{1101, 1877}, 14},
};
// The entries from (140, 1220) to (620, 1700) climb 160 right and 160 up at a time, and the right
// side mirrors them about x = 620.
constexpr BrickSpawnInfo kType7[] = {
    {{140, 1060}, 1}, {{380, 1060}, 4}, {{860, 1060}, 4}, {{1100, 1060}, 1}, {{460, 900}, 14},
    {{780, 900}, 12}, {{140, 1220}, 13}, {{1100, 1220}, 11}, {{300, 1380}, 13}, {{940, 1380}, 11},
    {{460, 1540}, 13}, {{780, 1540}, 11}, {{620, 1700}, 15}, {{620, 1460}, 7},
};
// Mirrored about x = 621 except for the last entry, (301, 918), which has no partner at 941.
constexpr BrickSpawnInfo kType8[] = {
    {{621, 1238}, 3}, {{381, 1238}, 5}, {{861, 1238}, 6}, {{461, 1398}, 13}, {{621, 1478}, 9},
    {{781, 1398}, 11}, {{461, 1078}, 14}, {{621, 998}, 7}, {{781, 1078}, 12}, {{301, 1558}, 12},
    {{141, 1718}, 13}, {{941, 1558}, 14}, {{1101, 1718}, 11}, {{301, 918}, 11},
};
// Mirrored about x = 621; above y 1079 only the side columns at 141 and 1101 are left.
constexpr BrickSpawnInfo kType9[] = {
    {{621, 919}, 3}, {{461, 919}, 14}, {{781, 919}, 12}, {{141, 919}, 14}, {{1101, 919}, 12},
    {{301, 1079}, 14}, {{941, 1079}, 12}, {{141, 1239}, 14}, {{1101, 1239}, 12}, {{141, 1399}, 1},
    {{1101, 1399}, 1}, {{141, 1559}, 13}, {{1101, 1559}, 11},
};
// An arch in steps of 240, open at the bottom, around five bricks. Those turn about (621, 1397):
// the one 160 left and 80 below it answers the one 160 right and 80 above.
constexpr BrickSpawnInfo kType10[] = {
    {{149, 917}, 14}, {{149, 1157}, 7}, {{149, 1397}, 0}, {{149, 1637}, 7}, {{149, 1877}, 13},
    {{389, 1877}, 4}, {{629, 1877}, 0}, {{869, 1877}, 4}, {{1109, 1877}, 11}, {{1109, 917}, 12},
    {{1109, 1157}, 7}, {{1109, 1397}, 0}, {{1109, 1637}, 7}, {{621, 1397}, 3}, {{461, 1317}, 8},
    {{541, 1557}, 5}, {{701, 1237}, 5}, {{781, 1477}, 8},
};
// A bottom and a top row joined by a diagonal from (142, 920) to (942, 1720), each step 160 right
// and 160 up.
constexpr BrickSpawnInfo kType11[] = {
    {{142, 920}, 13}, {{382, 920}, 6}, {{702, 920}, 5}, {{942, 920}, 3}, {{1102, 920}, 11},
    {{302, 1080}, 13}, {{462, 1240}, 13}, {{622, 1400}, 13}, {{782, 1560}, 13}, {{942, 1720}, 0},
    {{702, 1720}, 4}, {{382, 1720}, 5}, {{142, 1720}, 14},
};
// The bottom three stand 320 apart, one long side. The four entries of type 13 zigzag between y
// 1530 and 1690.
constexpr BrickSpawnInfo kType12[] = {
    {{290, 1050}, 6}, {{610, 1050}, 6}, {{930, 1050}, 6}, {{210, 1290}, 8}, {{450, 1210}, 4},
    {{770, 1210}, 4}, {{1010, 1290}, 8}, {{370, 1450}, 8}, {{530, 1370}, 1}, {{690, 1450}, 8},
    {{210, 1530}, 13}, {{370, 1690}, 13}, {{530, 1530}, 13}, {{690, 1690}, 13}, {{1010, 1530}, 0},
    {{1010, 1690}, 2},
};
// The left half and the middle brick come first, then the right half, mirrored about x = 620.
constexpr BrickSpawnInfo kType13[] = {
    {{140, 1135}, 14}, {{380, 1135}, 4}, {{140, 1295}, 0}, {{380, 1295}, 5}, {{380, 1455}, 5},
    {{300, 1615}, 2}, {{460, 1695}, 9}, {{620, 1775}, 1}, {{1100, 1135}, 12}, {{860, 1135}, 4},
    {{1100, 1295}, 0}, {{860, 1295}, 5}, {{860, 1455}, 5}, {{940, 1615}, 2}, {{780, 1695}, 9},
};
// Mirrored about x = 621 up to y 1558; the top row at 1718 is not.
constexpr BrickSpawnInfo kType14[] = {
    {{621, 918}, 2}, {{621, 1078}, 15}, {{461, 1078}, 11}, {{781, 1078}, 13}, {{301, 1158}, 9},
    {{941, 1158}, 9}, {{301, 1478}, 8}, {{941, 1478}, 8}, {{461, 1558}, 12}, {{781, 1558}, 14},
    {{461, 1718}, 3}, {{301, 1718}, 13}, {{701, 1718}, 4},
};
// The outer columns mirror about x = 622, but the bricks at x 382 and 462 have no partners.
constexpr BrickSpawnInfo kType15[] = {
    {{142, 1157}, 7}, {{302, 1157}, 8}, {{142, 1477}, 8}, {{302, 1477}, 9}, {{142, 1717}, 13},
    {{382, 1717}, 4}, {{462, 1557}, 14}, {{622, 1717}, 2}, {{1102, 1157}, 7}, {{942, 1157}, 8},
    {{1102, 1477}, 8}, {{942, 1477}, 9}, {{1102, 1717}, 11},
};
// The three entries of type 10 stand 259 apart, off the 160 grid, which is where the half units
// come from.
constexpr BrickSpawnInfo kType16[] = {
    {{305, 919}, 3}, {{545, 919}, 6}, {{865, 919}, 6}, {{1105, 919}, 2}, {{305, 1079}, 15},
    {{1055.5, 1079}, 10}, {{796.5, 1079}, 10}, {{537.5, 1079}, 10}, {{1025, 1239}, 5}, {{705, 1239}, 5},
    {{1105, 1479}, 7}, {{865, 1399}, 4},
};
// Two separate towers, the left at x 189 to 349 and the right at 798 to 958. With ten bricks it is
// the smallest ordinary wave.
constexpr BrickSpawnInfo kType17[] = {
    {{189, 1347}, 9}, {{349, 1347}, 9}, {{189, 1587}, 2}, {{349, 1587}, 11}, {{189, 1747}, 11},
    {{878, 1267}, 6}, {{878, 1427}, 6}, {{798, 1587}, 13}, {{958, 1587}, 3}, {{958, 1747}, 13},
};
// The base is four entries of type 10, again 259 apart; the bricks above keep to steps of 160 on
// half units.
constexpr BrickSpawnInfo kType18[] = {
    {{262, 1005}, 10}, {{521, 1005}, 10}, {{780, 1005}, 10}, {{1039, 1005}, 10}, {{1088.5, 1245}, 9},
    {{928.5, 1245}, 9}, {{768.5, 1165}, 2}, {{608.5, 1165}, 3}, {{448.5, 1165}, 15},
    {{608.5, 1325}, 15}, {{768.5, 1325}, 1}, {{768.5, 1485}, 15}, {{928.5, 1485}, 13},
    {{1088.5, 1645}, 13}, {{1088.5, 1485}, 3},
};

// The position in this list is the index: 0 gives kType1 and 17 gives kType18. A count above the
// number of entries would leave empty layouts at the end, and one below it would not compile.
constexpr std::array<std::span<const BrickSpawnInfo>, BrickPatternUtil::kNormalPatternCnt> kNormalPatterns = {
    kType1, kType2, kType3, kType4, kType5, kType6, kType7, kType8, kType9,
    kType10, kType11, kType12, kType13, kType14, kType15, kType16, kType17, kType18,
};

std::vector<BrickSpawnInfo> copyOf(std::span<const BrickSpawnInfo> layout) {
    return {layout.begin(), layout.end()};
}

}  // namespace

// The arguments come in the opposite order to the fields, where the position is first.
BrickSpawnInfo BrickPatternUtil::brickInfoFusion(int type, eng::Vec2 position) {
    return BrickSpawnInfo{position, type};
}

std::vector<BrickSpawnInfo> BrickPatternUtil::getNormalPattern(int index) {
    // An index out of range gives an empty layout instead of a read past the array; a wave spawned
    // from it would have no bricks.
    if (index < 0 || index >= kNormalPatternCnt) return {};
    return copyOf(kNormalPatterns[index]);
}

// These names count from 1 and the index from 0, so this is the same layout as
// getNormalPattern(0).
std::vector<BrickSpawnInfo> BrickPatternUtil::getType_1_pattern() { return copyOf(kType1); }
std::vector<BrickSpawnInfo> BrickPatternUtil::getType_2_pattern() { return copyOf(kType2); }
std::vector<BrickSpawnInfo> BrickPatternUtil::getType_3_pattern() { return copyOf(kType3); }
std::vector<BrickSpawnInfo> BrickPatternUtil::getType_4_pattern() { return copyOf(kType4); }
std::vector<BrickSpawnInfo> BrickPatternUtil::getType_5_pattern() { return copyOf(kType5); }
std::vector<BrickSpawnInfo> BrickPatternUtil::getType_6_pattern() { return copyOf(kType6); }
std::vector<BrickSpawnInfo> BrickPatternUtil::getType_7_pattern() { return copyOf(kType7); }
std::vector<BrickSpawnInfo> BrickPatternUtil::getType_8_pattern() { return copyOf(kType8); }
std::vector<BrickSpawnInfo> BrickPatternUtil::getType_9_pattern() { return copyOf(kType9); }
std::vector<BrickSpawnInfo> BrickPatternUtil::getType_10_pattern() { return copyOf(kType10); }
std::vector<BrickSpawnInfo> BrickPatternUtil::getType_11_pattern() { return copyOf(kType11); }
std::vector<BrickSpawnInfo> BrickPatternUtil::getType_12_pattern() { return copyOf(kType12); }
std::vector<BrickSpawnInfo> BrickPatternUtil::getType_13_pattern() { return copyOf(kType13); }
std::vector<BrickSpawnInfo> BrickPatternUtil::getType_14_pattern() { return copyOf(kType14); }
std::vector<BrickSpawnInfo> BrickPatternUtil::getType_15_pattern() { return copyOf(kType15); }
std::vector<BrickSpawnInfo> BrickPatternUtil::getType_16_pattern() { return copyOf(kType16); }
std::vector<BrickSpawnInfo> BrickPatternUtil::getType_17_pattern() { return copyOf(kType17); }
std::vector<BrickSpawnInfo> BrickPatternUtil::getType_18_pattern() { return copyOf(kType18); }
// Reached only by name: no index of getNormalPattern() leads to a tutorial layout, so a random
// draw cannot give one.
std::vector<BrickSpawnInfo> BrickPatternUtil::getTutoStage_1() { return copyOf(kTuto1); }
std::vector<BrickSpawnInfo> BrickPatternUtil::getTutoStage_2() { return copyOf(kTuto2); }
std::vector<BrickSpawnInfo> BrickPatternUtil::getTutoStage_3() { return copyOf(kTuto3); }
