// Weapons on a real play field: constant flight, the bar's bounce, sticking point first, release,
// fall, catch and loss.
#include <cmath>
#include <numbers>

#include "RunFieldFixture.h"
#include "content/tables/LevelDataUtil.h"
#include "run/field/bricks/BrickManager.h"
#include "run/field/player/PlayerBar.h"
#include "run/field/player/ThreeTimeBar.h"
#include "run/field/weapons/WeaponBuff.h"
#include "run/field/weapons/WeaponStickCheckBody.h"

namespace {

constexpr int kShuriken = 0;
constexpr int kKnife = 11;

// Compass angle of a velocity: 0 straight up, positive to the right.
float compassOf(eng::Vec2 v) { return std::atan2(v.x, v.y) * 180 / std::numbers::pi_v<float>; }

}  // namespace

class WeaponFlight : public RunFieldFixture, public ::testing::WithParamInterface<std::pair<int, float>> {};

// Every frame without a contact moves the weapon its speed times the frame; bounces only turn it.
TEST_P(WeaponFlight, MovesItsSpeedEveryContactFreeFrameThroughManyBounces) {
    const auto [type, speed] = GetParam();
    Weapon* weapon = throwWeapon(type, {300, 900}, 37);
    ASSERT_NE(weapon, nullptr);
    EXPECT_FLOAT_EQ(weapon->getMovePower(), speed);
    int bounces = 0, contactFree = 0;
    for (int i = 0; i < 3000; ++i) {
        const eng::Vec2 before = weapon->getPosition();
        frame();
        const eng::Vec2 v = velocityOf(weapon);
        const eng::Vec2 moved = weapon->getPosition() - before;
        if (std::abs(moved.normalized().dot(v.normalized()) - 1) < 1e-6f) {
            ++contactFree;
            EXPECT_NEAR(moved.length(), speed * kFrame, 1e-3) << "frame " << i;
        } else {
            ++bounces;
        }
        ASSERT_NEAR(v.length(), speed, speed * 1e-4) << "frame " << i;
    }
    EXPECT_GT(bounces, 20);
    EXPECT_GT(contactFree, 2500);
    EXPECT_FALSE(weapon->getIsOut());
}

// Knives fly at 270, not at the 250 of the weapon defaults.
INSTANTIATE_TEST_SUITE_P(Kinds, WeaponFlight,
                         ::testing::Values(std::pair{kShuriken, 250.0f}, std::pair{kKnife, 270.0f}));

struct BarCase {
    float offset;       // weapon x minus player x where it meets the bar
    bool tallBar;
    float angle;        // the compass angle it leaves at
};

class BarBounce : public RunFieldFixture, public ::testing::WithParamInterface<BarCase> {};

// The angle grows with the distance from the bar's centre (70° at the edge, more beyond), whatever
// the weapon came in at: a weapon falling straight down does not leave straight up unless centred.
TEST_P(BarBounce, LeavesAtSeventyDegreesTimesTheOffsetOverHalfTheBar) {
    const BarCase c = GetParam();
    UserDataDirector::getInstance()->getEtcDataManager()->setTallBarPassive(c.tallBar ? 1 : 0, false);
    Player* player = addPlayer();
    Weapon* weapon = throwWeapon(kShuriken, {player->getPositionX() + c.offset, 700}, 180);
    ASSERT_TRUE(framesUntil([&] { return velocityOf(weapon).y > 0; }, 120));
    EXPECT_NEAR(compassOf(velocityOf(weapon)), c.angle, 0.05);
    frame();
    EXPECT_NEAR(velocityOf(weapon).length(), 250, 1e-2);
    EXPECT_EQ(weapon->getMeaninglessBoundCnt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Offsets, BarBounce,
                         ::testing::Values(BarCase{0, false, 0}, BarCase{150, false, 35}, BarCase{-150, false, -35},
                                           BarCase{300, false, 70}, BarCase{330, false, 77},
                                           BarCase{225, true, 35}, BarCase{-450, true, -70}));

// A knife thrown straight up with its tip up, not spinning, under a brick.
class KnifeInBrick : public RunFieldFixture {
protected:
    void SetUp() override {
        RunFieldFixture::SetUp();
        brick = addBrick({621, 1300});
        knife = throwWeapon(kKnife, {621, 1000}, 0);
        knife->setSpinPower(0);
    }
    void stick() {
        ASSERT_TRUE(framesUntil([&] { return knife->getIsSticked(); }, 120));
        frame();
    }
    Brick* brick = nullptr;
    Weapon* knife = nullptr;
};

TEST_F(KnifeInBrick, PointFirstItSticksStaysPutAndDealsItsDamageOnce) {
    stick();
    EXPECT_FALSE(knife->getIsFalling());
    EXPECT_FALSE(knife->getBody()->isEnabled());
    EXPECT_EQ(brick->getStickedWeaponCnt(), 1u);
    EXPECT_EQ(knife->getPosition(), knife->getStickTargetPos());
    // Pushed 20 to 40 into the brick, whose lower face is at 1220, from where its body met it.
    const float depth = knife->getPositionY() - (1220 - 27.5f);
    EXPECT_GE(depth, 20 - 5.0f);
    EXPECT_LE(depth, 40 + 5.0f);
    const float damage = LevelDataUtil::getWeaponDamage(kKnife, 1);
    EXPECT_DOUBLE_EQ(brick->getHp(), 100 - damage);

    const eng::Vec2 at = knife->getPosition();
    frames(120);
    EXPECT_EQ(knife->getPosition(), at);
    EXPECT_TRUE(knife->getIsSticked());
    EXPECT_DOUBLE_EQ(brick->getHp(), 100 - damage);
}

TEST_F(KnifeInBrick, FlatSideFirstItBouncesOffUnharmed) {
    knife->getSpr()->setRotation(90);   // the tip points to the right
    knife->updateCheckBodyPos(0);
    ASSERT_TRUE(framesUntil([&] { return velocityOf(knife).y < 0; }, 120));
    frames(5);
    EXPECT_FALSE(knife->getIsSticked());
    EXPECT_EQ(brick->getStickedWeaponCnt(), 0u);
    EXPECT_DOUBLE_EQ(brick->getHp(), 100);
    EXPECT_NEAR(velocityOf(knife).length(), 270, 1e-2);
}

// The tip in one brick and the body against another is no stick.
TEST_F(KnifeInBrick, TipInAnotherBrickThanTheBodyIsNoStick) {
    Brick* side = addBrick({621 + 40 + 80 + 5, 1130}, 100);   // its left face just right of the tip
    knife->getSpr()->setRotation(90);
    knife->updateCheckBodyPos(0);
    ASSERT_TRUE(framesUntil([&] { return velocityOf(knife).y < 0; }, 120));
    frames(5);
    EXPECT_FALSE(knife->getIsSticked());
    EXPECT_DOUBLE_EQ(brick->getHp(), 100);
    EXPECT_DOUBLE_EQ(side->getHp(), 100);
}

TEST_F(KnifeInBrick, WhenTheBrickDiesItFallsAtHalfSpeedThroughBricksAndTheBarCatchesIt) {
    Player* player = addPlayer();
    stick();
    Brick* below = addBrick({621, 700});
    brick->die();
    frame();
    EXPECT_TRUE(knife->getIsFalling());
    EXPECT_EQ(knife->getBody()->getCollisionBitmask(), 0);
    EXPECT_EQ(knife->getLocalZOrder(), 7);
    EXPECT_NEAR(velocityOf(knife).x, 0, 1e-4);
    EXPECT_NEAR(velocityOf(knife).y, -135, 1e-3);

    ASSERT_TRUE(framesUntil([&] { return !knife->getIsFalling(); }, 600));
    EXPECT_DOUBLE_EQ(below->getHp(), 100);      // passed through, untouched
    EXPECT_FALSE(knife->getIsSticked());
    EXPECT_EQ(knife->getBody()->getCollisionBitmask(), 1);
    EXPECT_EQ(knife->getLocalZOrder(), 4);
    EXPECT_NEAR(knife->getPositionY(), player->getPositionY() + 25 + 27.5f, 3);
    frame();
    EXPECT_NEAR(velocityOf(knife).length(), 270, 1e-2);
    EXPECT_GT(velocityOf(knife).y, 0);
}

TEST_F(KnifeInBrick, FallingOntoTheShieldItIsCaughtAsByTheBar) {
    knife->setPositionX(900);
    brick->setPositionX(900);
    stick();
    ThreeTimeBar* shield = ThreeTimeBar::create();
    shield->setPosition(621, 360);
    field->addChild(shield);
    brick->die();
    ASSERT_TRUE(framesUntil([&] { return !knife->getIsFalling(); }, 600));
    frame();
    EXPECT_FALSE(knife->getIsSticked());
    EXPECT_EQ(knife->getBody()->getCollisionBitmask(), 1);
    EXPECT_NEAR(compassOf(velocityOf(knife)), 70 * (900 - 621) / 621.0f, 0.05);
    // And it flies on: up into the field, not out through the top.
    frames(120);
    EXPECT_GT(knife->getPositionY(), 500);
    EXPECT_LT(knife->getPositionY(), 1958);
}

// Below the bar a falling knife is lost for good; brought back, it collides again.
TEST_F(KnifeInBrick, MissedByTheBarItIsLostStaysLostAndComesBackWhole) {
    Player* player = addPlayer();
    player->setPositionX(100);
    WeaponManager* manager = GameDirector::getInstance()->getWeaponMng();
    manager->setUserWeaponVec({UserWeapon{kKnife, 1, true, knife}});
    weapons.clear();    // the manager updates it now
    auto step = [&] {
        manager->update(kFrame);
        eng::Director::shared().mainLoop(kFrame);
    };
    for (int i = 0; i < 120 && !knife->getIsSticked(); ++i) step();
    ASSERT_TRUE(knife->getIsSticked());
    brick->die();
    for (int i = 0; i < 900 && !knife->getIsOut(); ++i) step();
    ASSERT_TRUE(knife->getIsOut());
    EXPECT_LT(knife->getPositionY(), 335 - 27.5f - 50);
    EXPECT_FALSE(knife->getBody()->isEnabled());
    EXPECT_FALSE(knife->getCheckBody()->getBody()->isEnabled());
    const float lying = knife->getSpr()->getRotation();
    EXPECT_GE(lying, 150);
    EXPECT_LE(lying, 210);
    const eng::Vec2 at = knife->getPosition();
    for (int i = 0; i < 120; ++i) step();
    EXPECT_TRUE(knife->getIsOut());
    EXPECT_EQ(knife->getPosition(), at);

    knife->setPosition(621, 460);
    knife->revive(StaticUtils::getAngleVector(0));
    step();
    EXPECT_FALSE(knife->getIsOut());
    EXPECT_FALSE(knife->getIsSticked());
    EXPECT_TRUE(knife->getBody()->isEnabled());
    EXPECT_EQ(knife->getBody()->getCollisionBitmask(), 1);
    EXPECT_NEAR(velocityOf(knife).y, 270, 1e-2);
}

TEST_F(RunFieldFixture, AShurikenDamagesABrickAtEveryTouchAndRicochets) {
    Brick* brick = addBrick({621, 1300});
    Weapon* shuriken = throwWeapon(kShuriken, {621, 1000}, 0);
    ASSERT_TRUE(framesUntil([&] { return velocityOf(shuriken).y < 0; }, 120));
    EXPECT_DOUBLE_EQ(brick->getHp(), 100 - LevelDataUtil::getWeaponDamage(kShuriken, 1));
    EXPECT_FALSE(shuriken->getIsSticked());
    EXPECT_EQ(shuriken->getMeaninglessBoundCnt(), 0);
}

TEST_F(RunFieldFixture, ThePowerPassivesRaiseOnlyTheirFamilysDamage) {
    UserDataDirector::getInstance()->getEtcDataManager()->setKnifePowerPassive(1, false);
    Weapon* knife = FactoryUtils::generateWeapon(kKnife, 5);
    Weapon* shuriken = FactoryUtils::generateWeapon(kShuriken, 5);
    EXPECT_FLOAT_EQ(knife->getAttackPower(), LevelDataUtil::getWeaponDamage(kKnife, 5) * 1.3f);
    EXPECT_FLOAT_EQ(shuriken->getAttackPower(), LevelDataUtil::getWeaponDamage(kShuriken, 5));
}

TEST_F(RunFieldFixture, FiveMeaninglessBouncesAimTheWeaponAtABrick) {
    Brick* brick = GameDirector::getInstance()->getBrickMng()->spawnShapeBrick(0, 0, 100, {200, 1700}, 0, false);
    // Straight up and down between the wall's top and bottom, far from the brick.
    Weapon* shuriken = throwWeapon(kShuriken, {1000, 900}, 0);
    int most = 0;
    ASSERT_TRUE(framesUntil([&] {
        most = std::max(most, shuriken->getMeaninglessBoundCnt());
        return brick->getHp() < 100;
    }, 60 * 60));
    EXPECT_EQ(most, 5);
    EXPECT_EQ(shuriken->getMeaninglessBoundCnt(), 0);
}

// The fire buff doubles one brick hit and is spent by it.
TEST_F(RunFieldFixture, TheFireBuffDoublesTheNextBrickHitOnly) {
    Brick* brick = addBrick({621, 1300}, 1000);
    Weapon* shuriken = throwWeapon(kShuriken, {621, 1000}, 0, 5);
    WeaponBuff* buff = shuriken->getWeaponBuff();
    buff->onFireBuff();
    buff->onFireBuff();     // already on: nothing more
    EXPECT_TRUE(buff->getIsFireOn());
    EXPECT_EQ(buff->getChildrenCount(), 1u);
    const float damage = LevelDataUtil::getWeaponDamage(kShuriken, 5);
    ASSERT_TRUE(framesUntil([&] { return brick->getHp() < 1000; }, 120));
    EXPECT_FLOAT_EQ(static_cast<float>(brick->getHp()), 1000 - 2 * damage);
    EXPECT_FALSE(buff->getIsFireOn());
    EXPECT_FLOAT_EQ(shuriken->getAttackPower(), damage);
    frames(10);
    EXPECT_EQ(buff->getChildrenCount(), 0u);    // the flame faded out and went
    // Down to the bottom wall and back up: a plain hit.
    ASSERT_TRUE(framesUntil([&] { return brick->getHp() < 1000 - 2 * damage; }, 60 * 30));
    EXPECT_FLOAT_EQ(static_cast<float>(brick->getHp()), 1000 - 3 * damage);
}
