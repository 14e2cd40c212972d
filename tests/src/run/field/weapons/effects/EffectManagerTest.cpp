// The shared effects on a real play field: a shake moves only the field's picture, gives way only to
// a stronger one and ends where the field was; a new zoom replaces the one playing; the zoom and the
// spark go away by themselves; the drop tallies start at zero.
#include "run/field/weapons/effects/DropManager.h"
#include "src/run/field/weapons/RunFieldFixture.h"

namespace {

int countPictures(eng::Node* field, const std::string& part) {
    int n = 0;
    for (eng::Node* child : field->getChildren()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child);
        if (sprite && sprite->texturePath().find(part) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace

class EffectManagerTest : public RunFieldFixture {
protected:
    EffectManager* effects() { return GameDirector::getInstance()->getEffectMng(); }
};

TEST_F(EffectManagerTest, AShakeGivesWayOnlyToAStrongerOneAndEndsWhereTheFieldWas) {
    Brick* brick = addBrick({600, 1200});
    frames(1);
    const eng::Vec2 bodyAt = brick->getBody()->getPosition();
    effects()->quakeEffect(0.5f, 2);
    EXPECT_EQ(effects()->getQuakeLevel(), 2);
    eng::Action* running = field->getActionByTag(EffectManager::kQuakeActionTag);
    ASSERT_NE(running, nullptr);
    effects()->quakeEffect(0.5f, 1);
    effects()->quakeEffect(0.5f, 2);
    EXPECT_EQ(field->getActionByTag(EffectManager::kQuakeActionTag), running);   // not interrupted
    frames(3);
    EXPECT_NE(field->getDrawOffset(), (eng::Vec2{0, 0}));
    // Only the picture shakes: the field and the bodies under it stay where they are.
    EXPECT_EQ(field->getPosition(), (eng::Vec2{0, 0}));
    EXPECT_EQ(brick->getBody()->getPosition(), bodyAt);

    effects()->quakeEffect(0.2f, 2.5f);
    EXPECT_EQ(effects()->getQuakeLevel(), 2);    // truncated; 2.5 was stronger than 2
    EXPECT_NE(field->getActionByTag(EffectManager::kQuakeActionTag), running);
    frames(14);
    EXPECT_EQ(effects()->getQuakeLevel(), 0);
    EXPECT_EQ(field->getDrawOffset(), (eng::Vec2{0, 0}));
    EXPECT_EQ(field->getActionByTag(EffectManager::kQuakeActionTag), nullptr);

    effects()->quakeEffect(0.08f, 1);            // a weak one runs again once nothing shakes
    EXPECT_EQ(effects()->getQuakeLevel(), 1);
}

TEST_F(EffectManagerTest, AShakeStoppedAtTheEndOfPlayLeavesTheFieldInPlace) {
    effects()->quakeEffect(0.5f, 3);
    frames(3);
    ASSERT_NE(field->getDrawOffset(), (eng::Vec2{0, 0}));
    StaticUtils::stopSchesuleAllChild(field);   // as the game scene does at game over
    effects()->gameOver();
    EXPECT_EQ(field->getDrawOffset(), (eng::Vec2{0, 0}));
    EXPECT_EQ(effects()->getQuakeLevel(), 0);
}

TEST_F(EffectManagerTest, AZoomStartedWhileOnePlaysReplacesIt) {
    effects()->zoomEffect(2);
    frames(6);
    effects()->zoomEffect(0.5f);
    frames(1);
    EXPECT_EQ(countPictures(field, "effect/zoom/"), 1);
    frames(32);     // past the second one's 0.5 s, long before the first one's 2 s
    EXPECT_EQ(countPictures(field, "effect/zoom/"), 0);
}

TEST_F(EffectManagerTest, TheZoomAndTheSparkRemoveThemselves) {
    effects()->zoomEffect(0.5f);
    effects()->stickKnifeEffect(11, {300, 900}, 45);
    EXPECT_EQ(countPictures(field, "effect/spark/"), 1);
    ASSERT_EQ(countPictures(field, "effect/broken/smoke/0.png") + countPictures(field, "effect/zoom/"), 1);
    frames(16);     // three frames of 0.07 s
    EXPECT_EQ(countPictures(field, "effect/spark/"), 0);
    EXPECT_EQ(countPictures(field, "effect/zoom/"), 1);
    frames(16);
    EXPECT_EQ(countPictures(field, "effect/zoom/"), 0);
}

TEST(DropManager, TalliesStartAtZeroEveryRunAndAddUp) {
    DropManager drops;
    drops.sumShurikenFragCnt(5);
    drops.gameReady();
    EXPECT_EQ(drops.getShurikenFragCnt(), 0);
    drops.sumShurikenFragCnt(3);
    drops.sumShurikenFragCnt(4);
    drops.sumKnifeFragCnt(1LL << 40);
    drops.sumGemCnt(-2);
    EXPECT_EQ(drops.getShurikenFragCnt(), 7);
    EXPECT_EQ(drops.getKnifeFragCnt(), 1LL << 40);
    EXPECT_EQ(drops.getGemCnt(), -2);
}
