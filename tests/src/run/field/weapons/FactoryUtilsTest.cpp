/*
 * Makes a weapon of each catalogued type through the factory at level 1 and compares what comes
 * out with a table of expected values. Every row runs as a test of its own inside the play field
 * fixture, so a failure points to one type. The weapons are only inspected: they are not added to
 * the field or thrown, so the values are those they have straight from the factory. A last test
 * asks for types on both sides of the table.
 */
#include "run/field/weapons/FactoryUtils.h"

#include "RunFieldFixture.h"
#include "run/field/weapons/WeaponStickCheckBody.h"

struct KindCase {
    int type;
    const char* className;
    // The radius is half the height of the weapon's body, so 27.5 stands for a body 55 high.
    float movePower, spinPower, radius;
    // Whether the body of the weapon's check body is enabled from the start: false for types 0 to
    // 10, true for 11 to 23.
    bool sensorActive;
};

class FactoryKinds : public RunFieldFixture, public ::testing::WithParamInterface<KindCase> {};

TEST_P(FactoryKinds, BuildsTheKindWithItsRow) {
    // A type without a weapon stops here, before the pointer is used.
    const KindCase c = GetParam();
    Weapon* weapon = FactoryUtils::generateWeapon(c.type, 1);
    ASSERT_NE(weapon, nullptr);
    EXPECT_STREQ(weapon->className(), c.className);
    EXPECT_EQ(weapon->getType(), c.type);
    EXPECT_FLOAT_EQ(weapon->getMovePower(), c.movePower);
    EXPECT_FLOAT_EQ(weapon->getSpinPower(), c.spinPower);
    EXPECT_FLOAT_EQ(weapon->getBodySize().height / 2, c.radius);
    EXPECT_EQ(weapon->getCheckBody()->getBody()->isEnabled(), c.sensorActive);
    // The weapon itself leaves the factory untagged; only its check body already carries a tag.
    EXPECT_EQ(weapon->getTag(), eng::Node::kInvalidTag);
    EXPECT_EQ(weapon->getCheckBody()->getTag(), kTagStickCheckBody);
}

// A new weapon type needs a row here, and the first refused type below has to move up with it.
INSTANTIATE_TEST_SUITE_P(
    Types, FactoryKinds,
    ::testing::Values(KindCase{0, "ShurikenWeapon", 250, 2880, 40, false},
                      KindCase{1, "FireShurikenWeapon", 250, 2880, 40, false},
                      KindCase{2, "FastShurikenWeapon", 650, 3600, 40, false},
                      KindCase{3, "GrowShurikenWeapon", 250, 360, 40, false},
                      KindCase{4, "ThunderShurikenWeapon", 250, 2880, 40, false},
                      KindCase{5, "SlowShurikenWeapon", 125, 180, 40, false},
                      KindCase{6, "GhostShurikenWeapon", 250, 0, 40, false},
                      KindCase{7, "MaceShurikenWeapon", 200, 1080, 40, false},
                      KindCase{8, "BulletShurikenWeapon", 200, 720, 40, false},
                      KindCase{9, "RosaryShurikenWeapon", 250, 360, 40, false},
                      KindCase{10, "AIShurikenWeapon", 350, 1080, 40, false},
                      KindCase{11, "KnifeWeapon", 270, 540, 27.5f, true},
                      KindCase{12, "FireKnifeWeapon", 270, 540, 37.5f, true},
                      KindCase{13, "DrillKnifeWeapon", 270, 540, 36, true},
                      KindCase{14, "CircleKnifeWeapon", 270, 540, 25, true},
                      KindCase{15, "ThunderKnifeWeapon", 270, 540, 35, true},
                      KindCase{16, "PoseidonKnifeWeapon", 270, 540, 30, true},
                      KindCase{17, "CurseKnifeWeapon", 270, 540, 30, true},
                      KindCase{18, "BeamKnifeWeapon", 270, 540, 20, true},
                      KindCase{19, "PowerBuffKnifeWeapon", 270, 540, 20, true},
                      KindCase{20, "NuclearKnifeWeapon", 270, 540, 42.5f, true},
                      KindCase{21, "CrossKnifeWeapon", 270, 540, 26, true},
                      KindCase{22, "NeedleKnifeWeapon", 270, 540, 37.5f, true},
                      KindCase{23, "GrowKnifeWeapon", 270, 540, 37.5f, true}));

// Types outside the catalogue make nothing.
TEST_F(RunFieldFixture, FactoryMakesNothingForOtherTypes) {
    // -1 and 24 lie directly beside the valid range of 0 to 23, so an off-by-one in the bounds
    // shows up.
    for (int type : {-1, 24, 1000}) EXPECT_EQ(FactoryUtils::generateWeapon(type, 1), nullptr) << type;
}
