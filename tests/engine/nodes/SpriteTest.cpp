/*
 * Checks sprites from loading to drawing: size and kept properties when the picture changes, the
 * fallback for a missing picture or frame name, and the pixels that result from transform, tint
 * and opacity. Pictures are written to the fixture's own asset root and loaded by asset path.
 * Drawing is judged either by the count of recorded quads or by reading single canvas pixels.
 */
#include <gtest/gtest.h>

#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "NodeFixture.h"

using namespace eng;

using SpriteTest = NodeFixture;

TEST_F(SpriteTest, SizeIsThePicturesAndSwitchingKeepsPositionScaleAndAnchor) {
    Sprite* s = Sprite::create(picture("a.png", 30, 20));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getContentSize(), (Size{30, 20}));
    EXPECT_EQ(s->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    s->setPosition(100, 50);
    s->setScale(2, 3);
    s->setAnchorPoint({0, 1});
    s->setRotation(45);
    // Changing the picture replaces the content size, while the properties set above stay as they
    // are.
    s->setTexture(picture("b.png", 8, 12));
    EXPECT_EQ(s->getContentSize(), (Size{8, 12}));
    EXPECT_EQ(s->getPosition(), (Vec2{100, 50}));
    EXPECT_EQ(s->getScaleX(), 2);
    EXPECT_EQ(s->getScaleY(), 3);
    EXPECT_EQ(s->getAnchorPoint(), (Vec2{0, 1}));
    EXPECT_EQ(s->getRotation(), 45);
    NodeDescription d;
    s->describe(d);
    EXPECT_EQ(d.picture, "b.png");
}

TEST_F(SpriteTest, AMissingPictureGivesAnEmptySpriteThatDrawsNothing) {
    // Both sprites are created under one capture, so the log shows whether asking for the same
    // missing path again repeats the message.
    testing::internal::CaptureStderr();
    Sprite* s = Sprite::create("texture/none.png");
    Sprite* again = Sprite::create("texture/none.png");
    std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(s && again);                    // the game goes on
    EXPECT_EQ(s->getContentSize(), (Size{0, 0}));
    const std::string line = "missing picture \"texture/none.png\"";
    EXPECT_NE(log.find(line), std::string::npos) << log;
    // The first and last match are at the same place only if the line occurs once.
    EXPECT_EQ(log.find(line), log.rfind(line)) << "logged more than once: " << log;
    scene->addChild(s);
    EXPECT_EQ(quadsDrawn(), 0u);
    s->setTexture(picture("c.png", 4, 4));      // and it can still get a picture later
    EXPECT_EQ(quadsDrawn(), 1u);
}

// Turned by 90 degrees about its centre, the 20 x 10 picture covers x 45 to 55 and y 40 to 60.
// White tinted with 200 at opacity 128 over black gives 200 * 128 / 255, about 100; the green 100
// gives about 50.
TEST_F(SpriteTest, DrawsWhereItsTransformSaysWithTintAndOpacity) {
    Sprite* s = Sprite::create(picture("w.png", 20, 10));
    s->setPosition(50, 50);
    s->setRotation(90);                         // clockwise: the 20-unit side now runs down
    s->setColor({200, 100, 0});
    s->setOpacity(128);
    scene->addChild(s);
    auto canvas = draw(100, 100);
    Color4B inside = at(*canvas, 52, 42);
    EXPECT_NEAR(inside.r, 100, 1);
    EXPECT_NEAR(inside.g, 50, 1);
    EXPECT_EQ(inside.b, 0);
    EXPECT_EQ(at(*canvas, 57, 50), (Color4B{0, 0, 0, 255}));     // past the short side
    EXPECT_NE(at(*canvas, 50, 58), (Color4B{0, 0, 0, 255}));     // within the long side
}

TEST_F(SpriteTest, AScaleOfZeroDrawsNothingVisibleAndDoesNotBreak) {
    Sprite* s = Sprite::create(picture("w.png", 20, 10));
    s->setPosition(50, 50);
    s->setScale(0);
    scene->addChild(s);
    auto canvas = draw(100, 100);
    EXPECT_EQ(at(*canvas, 50, 50), (Color4B{0, 0, 0, 255}));
    // A scale of 0 has no inverse, so the conversion to node space has to settle on the origin
    // instead of dividing by zero.
    EXPECT_EQ(s->convertToNodeSpace({50, 50}), (Vec2{0, 0}));
}

TEST_F(SpriteTest, NamedFramesShowAPartOfTheirPicture) {
    ASSERT_TRUE(writeQuarterPicture(dir.file("q.png"), 20, 20));
    Texture* sheet = TextureCache::shared().addImage("q.png");
    // The rectangle is in picture units and selects one 10 x 10 quarter, which is why the sprite
    // below is 10 x 10 and not 20 x 20.
    SpriteFrameCache::shared().addSpriteFrame(SpriteFrame::create(sheet, {10, 0, 10, 10}), "green");
    EXPECT_FALSE(SpriteFrameCache::shared().getSpriteFrameByName("absent"));
    Sprite* s = Sprite::createWithSpriteFrameName("green");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getContentSize(), (Size{10, 10}));
    s->setPosition(50, 50);
    scene->addChild(s);
    auto canvas = draw(100, 100);
    EXPECT_EQ(at(*canvas, 50, 50), (Color4B{0, 255, 0, 255}));
    // An unknown frame name gives an empty sprite, not null, just as a missing picture does.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("absent")->getContentSize(), (Size{0, 0}));
    // The frame cache is shared and the fixture's tear-down clears just the textures, so the
    // frames are removed here to keep them out of later tests.
    SpriteFrameCache::shared().removeSpriteFrames();
}
