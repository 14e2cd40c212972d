/*
 * Builds weapons through the factory inside a run field and compares each with a row of expected
 * values. A parameterised test covers types that produce a weapon; a plain fixture test covers
 * types that must yield null.
 */
#include "game/weapons/FactoryUtils.h"

#include "RunFieldFixture.h"
#include "game/weapons/WeaponStickCheckBody.h"

struct KindCase {
    int type;
    const char* className;
    float movePower, spinPower, radius;
    // Whether the stick-check body starts enabled: off for type 0, on for type 11.
    bool sensorActive;
};

class FactoryKinds : public RunFieldFixture, public ::testing::WithParamInterface<KindCase> {};

TEST_P(FactoryKinds, BuildsTheKindWithItsRow) {
    const KindCase c = GetParam();
    Weapon* weapon = FactoryUtils::generateWeapon(c.type, 1);
    ASSERT_NE(weapon, nullptr);
    EXPECT_STREQ(weapon->className(), c.className);
    EXPECT_EQ(weapon->getType(), c.type);
    EXPECT_FLOAT_EQ(weapon->getMovePower(), c.movePower);
    EXPECT_FLOAT_EQ(weapon->getSpinPower(), c.spinPower);
    // The row holds a radius but the body reports its full size, so the knife's 27.5 means a
    // height of 55.
    EXPECT_FLOAT_EQ(weapon->getBodySize().height / 2, c.radius);
    EXPECT_EQ(weapon->getCheckBody()->getBody()->isEnabled(), c.sensorActive);
    EXPECT_EQ(weapon->getTag(), eng::Node::kInvalidTag);
    EXPECT_EQ(weapon->getCheckBody()->getTag(), kTagStickCheckBody);
}

INSTANTIATE_TEST_SUITE_P(Types, FactoryKinds,
                         ::testing::Values(KindCase{0, "ShurikenWeapon", 250, 2880, 40, false},
                                           KindCase{11, "KnifeWeapon", 270, 540, 27.5f, true}));

// Types outside the catalogue and kinds whose class has not joined the game yet make nothing.
TEST_F(RunFieldFixture, FactoryMakesNothingForOtherTypes) {
    for (int type : {-1, 24, 1000, 1, 10, 12, 21, 22, 23})
        EXPECT_EQ(FactoryUtils::generateWeapon(type, 1), nullptr) << type;
}
