// Area attacks on a real play field: each hits every live brick it touches once, two hit twice, a
// dead brick never, nothing is pushed, and none is made once play has ended.
#include "engine/nodes/Label.h"
#include "run/field/weapons/effects/RangeAttack.h"
#include "src/run/field/weapons/RunFieldFixture.h"

class AttackManagerTest : public RunFieldFixture {
protected:
    AttackManager* attacks() { return GameDirector::getInstance()->getAttackMng(); }
};

TEST_F(AttackManagerTest, EachAttackHitsEveryLiveBrickItTouchesOnce) {
    Brick* a = addBrick({400, 1200}, 100);
    Brick* b = addBrick({560, 1200}, 100);
    Brick* far = addBrick({1000, 1600}, 100);
    // Made during a frame's update, as the weapons' effects are; a lifetime of 0 lasts one step.
    field->scheduleOnce(
        [this](float) {
            EXPECT_NE(attacks()->circleRangeAtk(10, {480, 1200}, 200, 0.5f), nullptr);
            EXPECT_NE(attacks()->boxRangeAtk(5, {480, 1200}, {300, 100}, 0), nullptr);
        },
        0, "attack");
    frames(40);
    EXPECT_DOUBLE_EQ(a->getHp(), 85);
    EXPECT_DOUBLE_EQ(b->getHp(), 85);
    EXPECT_DOUBLE_EQ(far->getHp(), 100);
    int attacksLeft = 0;
    for (eng::Node* child : field->getChildren()) attacksLeft += child->getTag() == kTagRangeAttack;
    EXPECT_EQ(attacksLeft, 0);
}

TEST_F(AttackManagerTest, ADeadBrickIsLeftAloneAndAWeaponIsNotPushed) {
    Brick* dead = addBrick({400, 1200}, 0);
    Weapon* weapon = throwWeapon(0, {600, 1000}, 90);
    const eng::Vec2 velocity = velocityOf(weapon);
    RangeAttack* attack = attacks()->circleRangeAtk(10, {500, 1100}, 400, 0.3f);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->getInfo()->shape, AttackInfo::kCircle);
    EXPECT_EQ(attack->getInfo()->size, (eng::Size{400, 400}));
    frames(5);
    // A hit would have pulsed its number and shaken the field.
    EXPECT_EQ(dead->getLabel()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(GameDirector::getInstance()->getEffectMng()->getQuakeLevel(), 0);
    EXPECT_LT((velocityOf(weapon) - velocity).length(), 1e-3f);
}

TEST_F(AttackManagerTest, NoAttackIsMadeOncePlayHasEnded) {
    attacks()->gameOver();
    const size_t children = field->getChildrenCount();
    EXPECT_EQ(attacks()->circleRangeAtk(10, {500, 1100}, 200, 1), nullptr);
    EXPECT_EQ(attacks()->boxRangeAtk(10, {500, 1100}, {100, 100}, 1), nullptr);
    EXPECT_EQ(field->getChildrenCount(), children);
}
