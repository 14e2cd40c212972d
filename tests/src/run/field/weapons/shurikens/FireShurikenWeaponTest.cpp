// The fire shuriken's blast in a real field: the hit brick takes the hit and the blast, a brick out
// of the shuriken's touch but within the blast takes the blast a frame after the hit.
#include "src/run/field/weapons/RunFieldFixture.h"

TEST_F(RunFieldFixture, FireShurikenBlastsAnUntouchedBrickAFrameAfterItsHit) {
    Brick* hit = addBrick({621, 1200}, 1000);
    Brick* beside = addBrick({621 + 230, 1200 - 60}, 1000);
    Weapon* shuriken = throwWeapon(1, {621, 900}, 0);
    ASSERT_NE(shuriken, nullptr);
    const float power = shuriken->getAttackPower();
    ASSERT_TRUE(framesUntil([&] { return hit->getHp() < 1000; }));
    EXPECT_DOUBLE_EQ(hit->getHp(), 1000 - power);
    EXPECT_DOUBLE_EQ(beside->getHp(), 1000);
    frame();
    EXPECT_DOUBLE_EQ(hit->getHp(), 1000 - 2 * power);
    EXPECT_DOUBLE_EQ(beside->getHp(), 1000 - power);
}
