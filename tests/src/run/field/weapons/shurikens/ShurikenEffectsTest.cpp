// Growth, the rosary's charge and homing, driven through the kinds' own bounce effects.
#include "run/field/bricks/BrickManager.h"
#include "run/field/weapons/shurikens/AIShurikenWeapon.h"
#include "run/field/weapons/shurikens/GrowShurikenWeapon.h"
#include "run/field/weapons/shurikens/RosaryShurikenWeapon.h"
#include "src/run/field/weapons/RunFieldFixture.h"

TEST_F(RunFieldFixture, AGrowShurikenGrowsOnItsFirstElevenHitsOnly) {
    // The brick's 1e6 hit points keep it alive through the dozen effects aimed at it.
    Brick* brick = addBrick({1000, 1500}, 1e6);     // out of its way: only the hits given count
    auto* grow = dynamic_cast<GrowShurikenWeapon*>(throwWeapon(3, {200, 600}, 0));
    // The cast gives null if kind 3 is not a GrowShurikenWeapon, and the assert then ends the test
    // before anything is dereferenced.
    ASSERT_NE(grow, nullptr);
    const float origin = grow->getOriginAttackPower();
    for (int hit = 0; hit < 11; ++hit) {
        grow->addBoundEffect(brick);
        frames(20);     // each growth shows in 0.25 s
    }
    EXPECT_EQ(grow->getGrowCnt(), 11);
    // Each hit adds a tenth of the original power, not of the current one: 1 + 11 * 0.1 = 2.1,
    // where compounding would give about 2.85. The tolerance scales with the power.
    EXPECT_NEAR(grow->getAttackPower(), origin * 2.1f, 1e-4f * origin);
    const float size = grow->getScale();
    EXPECT_NEAR(size, 1 + 11 * 0.22f, 1e-4f);
    // The twelfth hit must leave the count, the scale and the power where the eleventh put them.
    grow->addBoundEffect(brick);
    frames(20);
    EXPECT_EQ(grow->getGrowCnt(), 11);
    EXPECT_FLOAT_EQ(grow->getScale(), size);
    EXPECT_NEAR(grow->getAttackPower(), origin * 2.1f, 1e-4f * origin);
}

TEST_F(RunFieldFixture, EveryRosarySeventhHitBlastsTheWholeField) {
    Brick* hit = addBrick({621, 1500}, 1e6);
    Brick* far = addBrick({300, 1800}, 1e6);
    auto* rosary = dynamic_cast<RosaryShurikenWeapon*>(throwWeapon(9, {1100, 500}, 0));
    ASSERT_NE(rosary, nullptr);
    const float power = rosary->getAttackPower();
    // Two full charges: the filled count wraps to 0 at hits 7 and 14, and the integer division n /
    // 7 counts the blasts so far, 0 up to hit 6, 1 from hit 7 and 2 at hit 14.
    for (int n = 1; n <= 14; ++n) {
        rosary->addBoundEffect(hit);
        frames(2);
        EXPECT_EQ(rosary->getFilledCnt(), n % 7) << n;
        EXPECT_DOUBLE_EQ(far->getHp(), 1e6 - power * (n / 7)) << n;
    }
    // The struck brick loses only the two blasts, since addBoundEffect called directly adds no
    // contact damage.
    EXPECT_DOUBLE_EQ(hit->getHp(), 1e6 - 2 * power);
}

TEST_F(RunFieldFixture, AnAIShurikenStopsWithoutBricksHeadsForOneAndNeverDropsBelowTheBar) {
    addPlayer();
    BrickManager* bricks = GameDirector::getInstance()->getBrickMng();
    auto* ai = dynamic_cast<AIShurikenWeapon*>(throwWeapon(10, {621, 800}, 0));
    ASSERT_NE(ai, nullptr);
    frame();
    EXPECT_EQ(velocityOf(ai).length(), 0);
    Brick* brick = bricks->spawnShapeBrick(0, 0, 1e6, {200, 1600}, 0, false);
    frame();
    EXPECT_EQ(ai->getTarget(), brick);
    const eng::Vec2 way = (brick->getPosition() - ai->getPosition()).normalized();
    // The dot product of two unit vectors is the cosine of the angle between them, so 0.99 allows
    // about 8 degrees off the line to the brick.
    EXPECT_GT(velocityOf(ai).normalized().dot(way), 0.99f);
    // Its target dies: it takes another living one.
    Brick* other = bricks->spawnShapeBrick(0, 0, 1e6, {1000, 1600}, 0, false);
    brick->setHp(0);
    frame();
    EXPECT_EQ(ai->getTarget(), other);
    // Put well under the limit by hand, it must be back at 360 or higher within one frame.
    ai->setPositionY(200);
    frame();
    EXPECT_GE(ai->getPositionY(), 360);
}
