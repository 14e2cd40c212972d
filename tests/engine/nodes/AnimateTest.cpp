/*
 * Runs Animate on a sprite and compares the picture shown after a known amount of stepped time.
 * The pictures are written by each test, mostly in differing sizes, so the content size tells as
 * well as the path which one the sprite has taken. Time moves only through step() and steps(),
 * which makes every expected picture a matter of elapsed time divided by delay.
 */
#include <gtest/gtest.h>

#include "engine/nodes/Animate.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "NodeFixture.h"

using namespace eng;

using AnimateTest = NodeFixture;

TEST_F(AnimateTest, ShowsEachFrameForItsDelayKeepingPlaceAndScale) {
    std::vector<std::string> frames = {picture("fx/0.png", 10, 10), picture("fx/1.png", 20, 10),
                                       picture("fx/2.png", 30, 10)};
    Sprite* s = Sprite::create(frames[0]);
    s->setPosition(40, 50);
    s->setScale(2);
    scene->addChild(s);
    Animate* animate = Animate::create(frames, 0.1f);
    EXPECT_FLOAT_EQ(animate->duration(), 0.3f);
    s->runAction(animate);
    // The frame counts add up: 3, 9 and 15 frames are 0.05, 0.15 and 0.25 s, the middle of each
    // 0.1 s slot, where rounding cannot tip the result. The last row, at about 0.42 s, is past the
    // end and finds the last picture still there.
    struct { int frames; std::string shown; } timeline[] = {{3, "fx/0.png"}, {6, "fx/1.png"}, {6, "fx/2.png"}, {10, "fx/2.png"}};
    for (const auto& t : timeline) {
        steps(t.frames, 1.0f / 60);
        EXPECT_EQ(s->texturePath(), t.shown);
    }
    EXPECT_EQ(s->getContentSize(), (Size{30, 10}));
    EXPECT_EQ(s->getPosition(), (Vec2{40, 50}));
    EXPECT_EQ(s->getScale(), 2);
    EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, RestoringGivesTheOriginalPictureBackAtTheEnd) {
    std::string still = picture("still.png", 5, 5);
    Sprite* s = Sprite::create(still);
    scene->addChild(s);
    s->runAction(Animate::create({picture("a.png", 8, 8), picture("b.png", 8, 8)}, 0.05f, true));
    steps(2, 1.0f / 60);
    EXPECT_EQ(s->texturePath(), "a.png");
    steps(10, 1.0f / 60);
    EXPECT_EQ(s->texturePath(), still);
    EXPECT_EQ(s->getContentSize(), (Size{5, 5}));
}

TEST_F(AnimateTest, RestoringANamedFrameGivesBackThatPartOfItsSheet) {
    ASSERT_TRUE(writeQuarterPicture(dir.file("sheet.png"), 20, 20));
    Texture* sheet = TextureCache::shared().addImage("sheet.png");
    // The frame is one quarter of the 20 × 20 sheet. Putting back the texture alone would show all
    // of it, hence the checks of rectangle and size.
    Sprite* s = Sprite::createWithSpriteFrame(SpriteFrame::create(sheet, {10, 0, 10, 10}));
    scene->addChild(s);
    s->runAction(Animate::create({picture("a.png", 8, 8), picture("b.png", 8, 8)}, 0.05f, true));
    steps(12, 1.0f / 60);
    EXPECT_EQ(s->getTexture(), sheet);
    EXPECT_EQ(s->getTextureRect(), (Rect{10, 0, 10, 10}));
    EXPECT_EQ(s->getContentSize(), (Size{10, 10}));
}

TEST_F(AnimateTest, ALongFrameLandsOnThePictureItsTimeHasReached) {
    // The picture expected is the whole part of step / delay: 0.3 / 0.2 = 1.5 gives 1. The other
    // rows fall exactly on a change, such as 1.0 / 0.2 = 5, where a small float error would show
    // the picture before.
    struct { float delay; int frames; float step; int shown; } cases[] = {
        {0.2f, 9, 1.0f, 5}, {1.0f / 3, 5, 1.0f, 3}, {0.1f, 13, 1.0f, 10}, {0.05f, 3, 0.1f, 2}, {0.2f, 9, 0.3f, 1}};
    for (const auto& c : cases) {
        std::vector<std::string> frames;
        for (int i = 0; i < c.frames; ++i) frames.push_back(picture("long/" + std::to_string(i) + ".png", 4, 4));
        Sprite* s = Sprite::create(frames[0]);
        scene->addChild(s);
        s->runAction(Animate::create(frames, c.delay));
        step(c.step);
        EXPECT_EQ(s->texturePath(), frames[size_t(c.shown)]) << c.delay << " x " << c.frames << " after " << c.step;
        s->removeFromParent();
    }
}
