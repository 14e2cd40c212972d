/*
 * Pins the texture and JSON paths that ResourceChannelUtil builds from type, skin and item ids,
 * and the bound that separates shurikens from other weapons in WeaponStaticUtils. Ids outside a
 * table lead to a fallback picture or, for shop icons, to an empty string. Paths of broken pieces
 * are drawn at random, so their test seeds the shared generator and gathers many draws into a set
 * before it compares.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/tables/ResourceChannelUtil.h"
#include "content/tables/WeaponStaticUtils.h"
#include "engine/base/Random.h"

namespace {

using R = ResourceChannelUtil;

// Boss names count from type 16: type 16 gives boss_0, type 19 boss_3 and type 25 boss_9. For
// thumbnails the first argument picks the category. An unknown type in category 0 still shows a
// knife, while a bad id in category 2 and the unknown category 3 both show the plain pixel.
TEST(ResourceChannelUtil, PathsFollowTheirTablesAndFallBacks) {
    const struct {
        // Kept as std::string so that EXPECT_EQ compares the text; two char pointers would be
        // compared by address.
        std::string actual;
        const char* expected;
    } cases[] = {
        {R::getBrickStr(7), "tallbox_1"},
        {R::getBrickStr(16), "boss_0"},
        {R::getBrickStr(25), "boss_9"},
        {R::getBrickStr(26), "box_1"},
        {R::getBrickStr(-1), "box_1"},
        {R::getBrickJsonChannel(11), "texture/gamescene/brick/phyjson/triangle_leftbot.json"},
        {R::getWeaponChannel(13), "texture/gamescene/weapon/drillknife.png"},
        {R::getWeaponChannel(23), "texture/gamescene/weapon/growknife.png"},
        {R::getWeaponChannel(24), "texture/gamescene/weapon/shuriken.png"},
        {R::getThumnailChannel(1, 3), "texture/menuscene/listboard/thumnail/thumnail_growshuriken.png"},
        {R::getThumnailChannel(0, 19), "texture/menuscene/listboard/thumnail/thumnail_powerbuffknife.png"},
        {R::getThumnailChannel(0, 23), "texture/menuscene/listboard/thumnail/thumnail_poisonknife.png"},
        {R::getThumnailChannel(0, 30), "texture/menuscene/listboard/thumnail/thumnail_poisonknife.png"},
        {R::getThumnailChannel(2, 4), "texture/menuscene/listboard/thumnail/thumnail_threetimebarpassive.png"},
        {R::getThumnailChannel(2, 7), "texture/share/pixel.png"},
        {R::getThumnailChannel(3, 0), "texture/share/pixel.png"},
        {R::getSellIcon(4), "texture/menuscene/store/icon/shuriken_1.png"},
        {R::getSellIcon(9), "texture/menuscene/store/icon/knife_3.png"},
        {R::getSellIcon(3), ""},
        {R::getSellIcon(10), ""},
        // Tall boxes keep their own texture folder; bosses ignore the skin.
        {R::getBrickTextureChannel(8, 3), "texture/gamescene/brick/texture/tallbox_2/3.png"},
        {R::getBrickTextureChannel(15, 0), "texture/gamescene/brick/texture/triangle_5/0.png"},
        {R::getBrickTextureChannel(19, 5), "texture/gamescene/brick/texture/boss/boss_3.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// Draws often enough that every piece of the folder shows up, and nothing else does.
std::set<std::string> fragmentPaths(int type, int skin) {
    std::set<std::string> seen;
    // Too few draws would make the exact comparison fail by chance. If four pieces are equally
    // likely, the odds of missing one in 400 draws are about 4 × 0.75^400, which is negligible.
    for (int i = 0; i < 400; ++i) seen.insert(R::getBrickFlagmentsChannel(type, skin));
    return seen;
}

TEST(ResourceChannelUtil, FragmentsComeFromTheShapesFolderAndPieceCount) {
    // A fixed seed repeats the same draws on each run, so a failure can be reproduced.
    eng::Random::shared().seed(7);
    const std::string broken = "texture/gamescene/effect/broken/";
    // The path is built from folder, skin and piece number. Comparing whole sets catches a missing
    // piece as well as an index beyond the last one.
    EXPECT_EQ(fragmentPaths(9, 2), (std::set<std::string>{broken + "longbox_3/2/0.png", broken + "longbox_3/2/1.png",
                                                           broken + "longbox_3/2/2.png", broken + "longbox_3/2/3.png"}));
    // Triangles break into three pieces, so a draw from four would add a path that this set does
    // not have.
    EXPECT_EQ(fragmentPaths(13, 0), (std::set<std::string>{broken + "triangle_1/0/0.png", broken + "triangle_1/0/1.png",
                                                            broken + "triangle_1/0/2.png"}));
    // Types without pieces of their own borrow those of box_1 but keep the requested skin, here 4.
    const std::set<std::string> boxOne = {broken + "box_1/4/0.png", broken + "box_1/4/1.png",
                                          broken + "box_1/4/2.png", broken + "box_1/4/3.png"};
    EXPECT_EQ(fragmentPaths(20, 4), boxOne);   // a boss
    EXPECT_EQ(fragmentPaths(40, 4), boxOne);   // an unknown type
}

// The test is a signed upper bound and nothing more, so -1 passes as a shuriken. An unsigned
// comparison would turn -1 into a huge number and flip the last expectation.
TEST(WeaponStaticUtils, ShurikenFamilyIsEveryTypeUpToTenSigned) {
    EXPECT_TRUE(WeaponStaticUtils::isShurikenType(10));
    EXPECT_FALSE(WeaponStaticUtils::isShurikenType(11));
    EXPECT_TRUE(WeaponStaticUtils::isShurikenType(-1));
}

}  // namespace
