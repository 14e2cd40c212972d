// The knives' effects on a real field, driven through the weapon's own operations: a stick is made
// by hand (stickWeapon, addStickEffect), and the effect runs in the next update as in a run.
#include "engine/physics/PhysicsBody.h"
#include "run/field/bricks/BrickManager.h"
#include "run/field/weapons/WeaponBuff.h"
#include "run/field/weapons/knives/BeamKnifeWeapon.h"
#include "run/field/weapons/knives/CrossKnifeWeapon.h"
#include "run/field/weapons/knives/DrillKnifeWeapon.h"
#include "run/field/weapons/knives/ThunderKnifeWeapon.h"
#include "src/run/field/weapons/RunFieldFixture.h"

class KnifeEffects : public RunFieldFixture {
protected:
    // A knife of `type` at `position`, pointing up, stuck into `brick`; its effect runs next frame.
    template <typename Kind>
    Kind* stuckKnife(int type, eng::Vec2 position, Brick* brick, int level = 1) {
        Weapon* weapon = throwWeapon(type, position, 0, level);
        weapon->getSpr()->setRotation(0);
        weapon->stickWeapon(brick);
        weapon->addStickEffect(brick);
        return dynamic_cast<Kind*>(weapon);
    }
    BrickManager* bricks() { return GameDirector::getInstance()->getBrickMng(); }
    Brick* spawn(eng::Vec2 at, double hp) { return bricks()->spawnShapeBrick(0, 0, hp, at, 0, false); }
};

TEST_F(KnifeEffects, ADrillTicksFiveTimesASecondWhileStuckAndStopsWhenItsBrickDiesOrLetsGo) {
    Brick* brick = addBrick({621, 1200}, 1000);
    auto* drill = stuckKnife<DrillKnifeWeapon>(13, {621, 1100}, brick);
    ASSERT_NE(drill, nullptr);
    const float power = drill->getAttackPower();
    frames(1 + 60);     // the stick effect, then one second
    EXPECT_EQ(drill->getDrillCnt(), 5);
    EXPECT_DOUBLE_EQ(brick->getHp(), 1000 - 5 * power);

    // Dead but not yet removed: the next tick finds it so and lets it be.
    brick->setHp(0);
    frames(13);
    EXPECT_EQ(drill->getDrillCnt(), 5);
    EXPECT_EQ(drill->getDrillTarget(), nullptr);
    EXPECT_DOUBLE_EQ(brick->getHp(), 0);

    // Its death lets the knife go: it falls, and nothing drills any more.
    brick->die();
    frames(30);
    EXPECT_TRUE(drill->getIsFalling());
    EXPECT_EQ(drill->getDrillCnt(), 5);
}

TEST_F(KnifeEffects, ThunderStrikesUpToTenOtherBricksAtItsIntervalsAndSkipsAWaveThatIsGone) {
    Brick* stuckIn = spawn({621, 1500}, 1000);
    std::vector<Brick*> others;
    for (int i = 0; i < 12; ++i) others.push_back(spawn({141.0f + 160 * static_cast<float>(i % 6), 1000.0f + 250 * (i / 6)}, 1000));
    auto* thunder = stuckKnife<ThunderKnifeWeapon>(15, {621, 1400}, stuckIn);
    const float power = thunder->getAttackPower();
    frame();
    EXPECT_EQ(thunder->getStrikeCnt(), 10);
    EXPECT_DOUBLE_EQ(stuckIn->getHp(), 1000 - power);
    auto struck = [&] {
        int n = 0;
        for (Brick* brick : others) n += brick->getHp() < 1000;
        return n;
    };
    // One strike each 0.2 s, the first 0.2 s after the stick.
    frames(11);
    EXPECT_EQ(struck(), 0);
    frames(2);
    EXPECT_EQ(struck(), 1);
    frames(12);
    EXPECT_EQ(struck(), 2);

    // The wave dies and a new one stands in its places before the other strikes land: they strike
    // nothing.
    std::vector<Brick*> next;
    for (Brick* brick : others) {
        if (brick->getHp() < 1000) continue;
        brick->setHp(0);
        brick->die();
        next.push_back(spawn(brick->getPosition(), 1000));
    }
    frames(150);
    ASSERT_EQ(next.size(), 10u);
    for (Brick* brick : next) EXPECT_DOUBLE_EQ(brick->getHp(), 1000);
}

TEST_F(KnifeEffects, ABeamHitsTenTimesAndATickAfterTheEndOfPlayMakesNothing) {
    Brick* stuckIn = addBrick({621, 850}, 1e6);     // clear of the beam's box, which reaches back past the tip
    Brick* above = addBrick({621, 1250}, 1e6);
    auto* beam = stuckKnife<BeamKnifeWeapon>(18, {621, 1000}, stuckIn);
    const float power = beam->getAttackPower();
    frames(1 + 60);
    EXPECT_EQ(beam->getBeamTickCnt(), 10);
    EXPECT_DOUBLE_EQ(above->getHp(), 1e6 - 10 * power);
    EXPECT_DOUBLE_EQ(stuckIn->getHp(), 1e6);     // no hit on its own brick
    frames(120);                                // and none after its first second
    EXPECT_EQ(beam->getBeamTickCnt(), 10);
    EXPECT_DOUBLE_EQ(above->getHp(), 1e6 - 10 * power);

    // A second beam; play ends after its third tick, the rest make no attack and nothing breaks.
    beam->addStickEffect(stuckIn);
    frames(1 + 13);
    EXPECT_EQ(beam->getBeamTickCnt(), 13);
    GameDirector::getInstance()->getAttackMng()->gameOver();
    frames(60);
    EXPECT_EQ(beam->getBeamTickCnt(), 13);
    EXPECT_DOUBLE_EQ(above->getHp(), 1e6 - 13 * power);
}

// A knife lost while it fell had its collision off and its drop marker on; brought back it is a
// flying knife again, in front of nothing, bouncing off bricks and the bar.
TEST_F(KnifeEffects, ACrossKnifeBringsALostFallingKnifeBackWhole) {
    addPlayer();
    Brick* brick = addBrick({300, 1500}, 1000);
    Weapon* lost = throwWeapon(11, {900, 600}, 0);
    lost->unStick();            // falling, collision off, marked
    ASSERT_TRUE(lost->getIsFalling());
    lost->out();
    Brick* holder = addBrick({621, 1500}, 1000);
    auto* cross = stuckKnife<CrossKnifeWeapon>(21, {621, 1400}, holder);
    WeaponManager* manager = GameDirector::getInstance()->getWeaponMng();
    manager->setUserWeaponVec({{11, 1, true, lost}, {21, 1, true, cross}});
    frame();
    ASSERT_NE(lost->getActionByTag(CrossKnifeWeapon::kReviveActionTag), nullptr);
    frames(61);
    EXPECT_FALSE(lost->getIsOut());
    EXPECT_FALSE(lost->getIsSticked());
    EXPECT_FALSE(lost->getIsFalling());
    EXPECT_EQ(lost->getBody()->getCollisionBitmask(), kWeaponMasks.collision);
    EXPECT_TRUE(lost->getBody()->isEnabled());
    EXPECT_EQ(lost->getSpr()->getChildByTag(4701), nullptr);
    EXPECT_EQ(lost->getLocalZOrder(), 4);
    EXPECT_LT(velocityOf(lost).y, 0);       // dropped onto the bar
    EXPECT_DOUBLE_EQ(brick->getHp(), 1000);
    // With nothing lost a second cross does nothing.
    cross->addStickEffect(holder);
    frame();
    EXPECT_EQ(lost->getActionByTag(CrossKnifeWeapon::kReviveActionTag), nullptr);
}

// A weapon on its way back is not lost any more: a second cross meanwhile finds nothing to bring.
TEST_F(KnifeEffects, ASecondCrossLeavesAWeaponAlreadyComingBackAlone) {
    addPlayer();
    Weapon* lost = throwWeapon(11, {900, 600}, 0);
    lost->out();
    auto* first = stuckKnife<CrossKnifeWeapon>(21, {400, 1400}, addBrick({400, 1500}, 1000));
    auto* second = stuckKnife<CrossKnifeWeapon>(21, {840, 1400}, addBrick({840, 1500}, 1000));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    GameDirector::getInstance()->getWeaponMng()->setUserWeaponVec({{11, 1, true, lost}, {21, 1, true, first}, {21, 1, true, second}});
    frame();        // both effects run in this frame, the first cross's first
    EXPECT_EQ(first->getReviveCnt() + second->getReviveCnt(), 1);
    ASSERT_NE(lost->getActionByTag(CrossKnifeWeapon::kReviveActionTag), nullptr);
    frames(61);
    EXPECT_FALSE(lost->getIsOut());
    EXPECT_EQ(first->getReviveCnt() + second->getReviveCnt(), 1);
}

// The fire knife's blast is a circle 990 across at the knife: a brick whose box comes within 495 of
// its centre is hit, one that stays just beyond is not.
TEST_F(KnifeEffects, TheFireKnifesBlastReaches495FromItsCentre) {
    Brick* holder = addBrick({621, 1200}, 1e6);
    Weapon* fire = stuckKnife<Weapon>(12, {621, 1100}, holder);
    ASSERT_NE(fire, nullptr);
    // The knife is pushed up into its brick, so the boxes beside it are level with the blast's centre
    // whatever the push; a 160 box's near side lies 80 from its centre.
    const float y = fire->getPosition().y;
    Brick* within = addBrick({621 + 485 + 80, y}, 1000);
    Brick* beyond = addBrick({621 - 505 - 80, y}, 1000);
    frames(3);
    EXPECT_LT(within->getHp(), 1000) << "485 from the centre";
    EXPECT_DOUBLE_EQ(beyond->getHp(), 1000) << "505 from the centre";
}

// The buff doubles one brick hit. Flying through a dead brick on the way does not spend it, nor
// leave the weapon doubled: the next hit is double once, and the one after is plain.
TEST_F(KnifeEffects, TheFireBuffDoublesTheNextHitOnceEvenAfterABoreThroughADeadBrick) {
    Brick* dead = addBrick({300, 1500}, 0);
    Brick* target = addBrick({900, 1500}, 1000);
    Weapon* shuriken = throwWeapon(0, {621, 900}, 0, 5);
    const float own = shuriken->getAttackPower();
    shuriken->getWeaponBuff()->onFireBuff();
    shuriken->onContactBegin(dead);
    EXPECT_FLOAT_EQ(shuriken->getAttackPower(), own);
    EXPECT_TRUE(shuriken->getWeaponBuff()->getIsFireOn());
    shuriken->onContactSeparate(dead);
    shuriken->onContactBegin(target);
    EXPECT_NEAR(target->getHp(), 1000 - 2 * own, 1e-4);
    EXPECT_FALSE(shuriken->getWeaponBuff()->getIsFireOn());
    EXPECT_FLOAT_EQ(shuriken->getAttackPower(), own);
    shuriken->onContactBegin(target);
    EXPECT_NEAR(target->getHp(), 1000 - 3 * own, 1e-4);
}
