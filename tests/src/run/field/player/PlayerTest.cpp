// The bar with its passives, the shield, drags, and the arrows the bar shoots.
#include "src/run/field/weapons/RunFieldFixture.h"

#include <limits>

#include "content/tables/LevelDataUtil.h"
#include "run/field/player/Arrow.h"
#include "run/field/player/BigArrow.h"
#include "run/field/player/PlayerBar.h"
#include "run/field/player/ThreeTimeBar.h"

// Adds the player manager and the stored passives to the play field. The fixture has no scene
// logic to update the player manager, so a test that needs arrows or their cleaning calls
// players->update itself, while actions, timers and physics advance through the engine's main
// loop.
class PlayerTest : public RunFieldFixture {
protected:
    void SetUp() override {
        // The base must run first: it creates the managers and loads the user data that the two
        // pointers below are taken from.
        RunFieldFixture::SetUp();
        players = GameDirector::getInstance()->getPlayerMng();
        etc = UserDataDirector::getInstance()->getEtcDataManager();
    }
    // Measures the bar's real collision box from the corner points of its first shape, so the
    // tests do not rely on the size the bar reports about itself. The bar must already have a body
    // with at least one shape.
    eng::Size barBodySize() {
        const auto& shape = players->getPlayer()->getBar()->getBody()->getShapes().front();
        // Each bound starts far beyond the opposite side, so the first point replaces all four.
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (eng::Vec2 p : shape->points()) {
            left = std::min(left, p.x), right = std::max(right, p.x);
            bottom = std::min(bottom, p.y), top = std::max(top, p.y);
        }
        return {right - left, top - bottom};
    }
    // Looks only at the direct children of the field, by class. Null means that no shield stands,
    // which the tests use both before it is built and after it has gone.
    ThreeTimeBar* shield() const {
        for (eng::Node* child : field->getChildren())
            if (auto* found = dynamic_cast<ThreeTimeBar*>(child)) return found;
        return nullptr;
    }
    // Runs engine frames alone: neither the player manager nor thrown weapons are updated.
    void engineFrames(int count) {
        for (int i = 0; i < count; ++i) eng::Director::shared().mainLoop(kFrame);
    }
    // Both are borrowed from the directors and fetched anew for each test.
    PlayerManager* players = nullptr;
    EtcDataManager* etc = nullptr;
};

TEST_F(PlayerTest, WithoutPassivesTheBarIsAPlainSixHundredBox) {
    Player* player = addPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getPosition(), eng::Vec2(621, 360));
    EXPECT_EQ(player->getLocalZOrder(), 3);
    PlayerBar* bar = player->getBar();
    EXPECT_EQ(bar->getTag(), kTagPlayerBar);
    EXPECT_EQ(bar->getPhySize(), eng::Size(600, 50));
    EXPECT_EQ(barBodySize(), eng::Size(600, 50));
    EXPECT_FALSE(bar->getBody()->isDynamic());
    EXPECT_EQ(bar->getChildrenCount(), 2u);     // the bar picture and the muzzle
    EXPECT_EQ(bar->getBarSpr()->texturePath(), "texture/gamescene/player/bar.png");
    EXPECT_EQ(bar->getMuzzleSpr()->texturePath(), "texture/gamescene/player/arrowmuzzle.png");
    EXPECT_EQ(shield(), nullptr);
}

TEST_F(PlayerTest, EveryPassiveAddsItsPiece) {
    // The passives have to be stored before addPlayer, because the bar is built from them at that
    // moment.
    etc->setThreeArrowPassive(1, false);
    etc->setTallBarPassive(1, false);
    etc->setBigArrowPassive(1, false);
    etc->setKnifePowerPassive(1, false);
    etc->setShurikenPowerPassive(1, false);
    PlayerBar* bar = addPlayer()->getBar();
    EXPECT_EQ(barBodySize(), eng::Size(900, 50));
    EXPECT_EQ(bar->getMuzzleSpr()->texturePath(), "texture/gamescene/player/bigarrowmuzzle.png");
    std::vector<std::string> pictures;
    for (eng::Node* child : bar->getChildren()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child);
        // Children that are not pictures are passed over, so the list below counts sprites only.
        if (!sprite) continue;
        const std::string path = sprite->texturePath();
        pictures.push_back(path.substr(path.rfind('/') + 1));
        if (path.find("longbar") != std::string::npos) {
            // Hung at the ends of the 600-wide bar picture.
            const bool left = path.find("left") != std::string::npos;
            EXPECT_FLOAT_EQ(sprite->getPositionX(), left ? -300 : 300) << path;
            // The left piece is anchored by its right edge and the right piece by its left edge,
            // so both reach outward from the 600-wide picture.
            EXPECT_EQ(sprite->getAnchorPoint(), eng::Vec2(left ? 1 : 0, 1)) << path;
        }
        if (path.find("buffeffect") != std::string::npos) {
            EXPECT_EQ(sprite->getPosition(), eng::Vec2(0, 40)) << path;
            EXPECT_EQ(sprite->getLocalZOrder(), -1) << path;
        }
    }
    // Sorted so that the order of the children does not matter while duplicates still count: the
    // two side muzzles must both be there.
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(pictures, (std::vector<std::string>{"addmuzzle.png", "addmuzzle.png", "bar.png", "bigarrowmuzzle.png",
                                                  "buffeffect_knife.png", "buffeffect_shuriken.png",
                                                  "leftlongbar.png", "rightlongbar.png"}));
}

// For seven seconds from the ready step a screen-wide shield stands at the centre and the bar
// picture is hidden (its body still bounces); then the shield goes and the bar shows again.
TEST_F(PlayerTest, TheShieldStandsSevenSecondsWhileTheBarPictureHides) {
    etc->setThreeTimeBarPassive(1, false);
    PlayerBar* bar = addPlayer()->getBar();
    ThreeTimeBar* wall = shield();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->getTag(), kTagThreeTimeBar);
    EXPECT_EQ(wall->getPosition(), eng::Vec2(621, 360));
    EXPECT_EQ(bar->getBarSpr()->getOpacity(), 0);
    // Only the opacity drops to zero; a disabled body would let things pass through the bar.
    EXPECT_TRUE(bar->getBody()->isEnabled());
    players->movePlayer(-300);
    EXPECT_EQ(wall->getPosition(), eng::Vec2(621, 360));   // it does not follow the player
    // 390 frames are 6.5 s, still inside the seven seconds. The next 40 bring the total to 430,
    // about 7.17 s, when the shield must be gone.
    engineFrames(6 * 60 + 30);
    EXPECT_NE(shield(), nullptr);
    EXPECT_EQ(bar->getBarSpr()->getOpacity(), 0);
    engineFrames(40);
    EXPECT_EQ(shield(), nullptr);
    // Half a second more leaves time for the picture to come back to full opacity.
    engineFrames(30);
    EXPECT_EQ(bar->getBarSpr()->getOpacity(), 255);
}

// Each drag step is clamped on its own: overshooting an edge is not owed back.
TEST_F(PlayerTest, DragsMoveTheBarClampedAtEveryStep) {
    Player* player = addPlayer();
    // 621 + 100.5 = 721.5, so fractions of a unit are kept.
    players->movePlayer(100.5f);
    EXPECT_FLOAT_EQ(player->getPositionX(), 721.5f);
    players->movePlayer(5000);
    EXPECT_FLOAT_EQ(player->getPositionX(), 1242);
    // From the edge at 1242 this gives 1142. Had the overshoot been remembered, 721.5 + 5000 - 100
    // would still lie far past the edge and the bar would not move.
    players->movePlayer(-100);
    EXPECT_FLOAT_EQ(player->getPositionX(), 1142);
    players->movePlayer(-1e9f);
    EXPECT_FLOAT_EQ(player->getPositionX(), 0);
    // An infinite step must end at the edge like any other overshoot and leave the height
    // untouched.
    players->movePlayer(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(player->getPositionX(), 1242);
    EXPECT_FLOAT_EQ(player->getPositionY(), 360);
    players->setControlBlock(true);
    // While control is blocked the step is dropped, otherwise the bar would stand at 1192.
    players->movePlayer(-50);
    EXPECT_FLOAT_EQ(player->getPositionX(), 1242);
}

struct RateCase {
    // Wide enough for the last case, which does not fit in 32 bits.
    long long level;
    bool triple;
    size_t arrows;      // after one 2.05 s frame
};

class ArrowRate : public PlayerTest, public ::testing::WithParamInterface<RateCase> {};

// 2 + level / 4 shots a second, at most 12; nothing at all while that is not positive.
TEST_P(ArrowRate, ShootsTwoPlusAQuarterOfTheLevelPerSecond) {
    const RateCase c = GetParam();
    etc->setArrowUpgrade(c.level, false);
    etc->setThreeArrowPassive(c.triple ? 1 : 0, false);
    addPlayer();
    // A single long frame must release every shot that is due. The extra 0.05 s keeps the capped
    // rate off a whole number: 12 × 2.05 = 24.6 gives 24.
    players->update(2.05f);
    EXPECT_EQ(players->getArrowVec().size(), c.arrows);
}

// Level 1 gives 2.25 × 2.05 = 4.6, so 4 shots, or 12 arrows when tripled. Level 100 would reach 27
// a second and is held to 12. Level -7 still has a rate of 0.25, but half a shot is no arrow; -8
// is exactly zero and -9 is below it.
INSTANTIATE_TEST_SUITE_P(Levels, ArrowRate,
                         ::testing::Values(RateCase{1, false, 4}, RateCase{20, false, 14}, RateCase{40, false, 24},
                                           RateCase{100, false, 24}, RateCase{1000000000, false, 24},
                                           RateCase{1, true, 12}, RateCase{40, true, 72},
                                           RateCase{-7, false, 0}, RateCase{-8, false, 0},
                                           RateCase{-9, false, 0}, RateCase{-1000000000000LL, false, 0}));

TEST_F(PlayerTest, ABlockedBowOwesNoArrows) {
    etc->setArrowUpgrade(20, false);
    addPlayer();
    players->setArrowBlock(true);
    // At 7 shots a second these three seconds would be worth 21 arrows if blocked time were
    // counted.
    players->update(3);
    players->setArrowBlock(false);
    EXPECT_TRUE(players->getArrowVec().empty());
    // A shot takes 1/7 s, about 0.143 s: 0.1 s is too short, and the 0.05 s after it completes the
    // first one.
    players->update(0.1f);
    EXPECT_TRUE(players->getArrowVec().empty());
    players->update(0.05f);
    EXPECT_EQ(players->getArrowVec().size(), 1u);
}

// The middle arrow is big with four times the damage; the side arrows stay normal.
TEST_F(PlayerTest, BigAndTripleArrowsLeaveFromTheirMuzzles) {
    etc->setArrowUpgrade(3, false);
    etc->setBigArrowPassive(1, false);
    etc->setThreeArrowPassive(1, false);
    addPlayer();
    players->update(0.4f);      // 2.75 a second: one volley
    const std::vector<Arrow*>& arrows = players->getArrowVec();
    ASSERT_EQ(arrows.size(), 3u);
    // Read from the level table, so the test holds when the damage values are changed.
    const float damage = static_cast<float>(LevelDataUtil::getArrowDamage(3));
    EXPECT_STREQ(arrows[0]->className(), "BigArrow");
    EXPECT_FLOAT_EQ(arrows[0]->getScale(), 1.5f);
    EXPECT_FLOAT_EQ(arrows[0]->getDamagePower(), 4 * damage);
    // Order of the volley: middle, left, right. No engine frame has run since the shot, so the
    // arrows still stand at their muzzles.
    const float xs[] = {621, 621 - 180, 621 + 180};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(arrows[i]->getPositionX(), xs[i]);
        EXPECT_FLOAT_EQ(arrows[i]->getPositionY(), 360);
        EXPECT_GE(arrows[i]->getRotation(), -4);
        EXPECT_LT(arrows[i]->getRotation(), 4);
        const eng::Vec2 v = arrows[i]->getBody()->getVelocity();
        EXPECT_NEAR(v.length(), 300, 1e-3);
        // The dot product of two unit vectors is 1 only when they point the same way: the arrow
        // flies where its picture points.
        EXPECT_NEAR(v.normalized().dot(StaticUtils::getAngleVector(arrows[i]->getRotation())), 1, 1e-6);
        if (i > 0) {
            EXPECT_STREQ(arrows[i]->className(), "Arrow");
            EXPECT_FLOAT_EQ(arrows[i]->getDamagePower(), damage);
        }
    }
}

// Straight into a brick: one hit, buried deeper along its line, freed when the brick dies and
// cleaned 1.2 s later; an arrow that meets nothing is cleaned past the top.
TEST_F(PlayerTest, AnArrowSticksDamagesOnceAndIsCleanedAfterTheBrickDies) {
    etc->setArrowUpgrade(1, false);
    addPlayer();
    Brick* brick = addBrick({621, 1000});
    // 2.25 shots a second make the first one due after 0.444 s. The bow is then blocked so that no
    // second arrow can hit the brick.
    players->update(0.45f);
    ASSERT_EQ(players->getArrowVec().size(), 1u);
    Arrow* arrow = players->getArrowVec()[0];
    players->setArrowBlock(true);
    for (int i = 0; i < 180 && !arrow->getIsSticked(); ++i) {
        players->update(kFrame);
        eng::Director::shared().mainLoop(kFrame);
    }
    ASSERT_TRUE(arrow->getIsSticked());
    engineFrames(2);
    EXPECT_DOUBLE_EQ(brick->getHp(), 100 - LevelDataUtil::getArrowDamage(1));
    EXPECT_EQ(brick->getStickedArrowCnt(), 1u);
    EXPECT_EQ(arrow->getPosition(), arrow->getStuckPos());
    // 920 is the brick's lower edge, 1000 - 80. The accepted range is widened by 6 at both ends.
    const float depth = arrow->getPositionY() - (920 - 55 - 6.5f);
    EXPECT_GE(depth, 40 - 6.0f);
    EXPECT_LE(depth, 100 + 6.0f);
    // A further second in the brick must neither hurt it again nor shift the arrow.
    engineFrames(60);
    EXPECT_DOUBLE_EQ(brick->getHp(), 100 - LevelDataUtil::getArrowDamage(1));
    EXPECT_EQ(arrow->getPosition(), arrow->getStuckPos());

    // Keeps the arrow readable after the manager drops it. The name hides the fixture's own held
    // list within this test.
    eng::RefPtr<Arrow> held(arrow);
    brick->die();
    for (int i = 0; i < 60; ++i) {
        players->update(kFrame);
        eng::Director::shared().mainLoop(kFrame);
    }
    EXPECT_FALSE(held->getIsClean());
    EXPECT_EQ(players->getArrowVec().size(), 1u);
    // The 60 frames before were 1.0 s, short of the 1.2 s; these 15 bring it to 1.25 s.
    for (int i = 0; i < 15; ++i) {
        players->update(kFrame);
        eng::Director::shared().mainLoop(kFrame);
    }
    EXPECT_TRUE(held->getIsClean());
    EXPECT_TRUE(players->getArrowVec().empty());
    EXPECT_EQ(held->getParent(), nullptr);
}

TEST_F(PlayerTest, AnArrowThatMeetsNothingIsCleanedPastTheTop) {
    etc->setArrowUpgrade(1, false);
    addPlayer();
    players->update(0.45f);
    players->setArrowBlock(true);
    ASSERT_EQ(players->getArrowVec().size(), 1u);
    int frames = 0;
    // The limit of 600 frames ends the test with a failure instead of a hang if the arrow is never
    // cleaned.
    while (!players->getArrowVec().empty() && frames < 600) {
        players->update(kFrame);
        eng::Director::shared().mainLoop(kFrame);
        ++frames;
    }
    EXPECT_TRUE(players->getArrowVec().empty());
    // From 360 to past 2208 at 300 a second (a little less straight up when tilted).
    EXPECT_GE(frames, static_cast<int>((2208 - 360) / 300.0f * 60));
}
