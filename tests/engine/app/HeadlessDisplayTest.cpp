/*
 * Draws a scene without a window, saves it as a PNG, reads the file back and checks single pixels
 * against colours and positions worked out from the scene's layout. The fixture writes
 * solid-colour pictures to a temporary folder and builds the nodes from them, so the expected
 * colour at a point is known. Two further tests take screenshots that cannot be written and check
 * the error, and in the second also that the earlier file survives.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/app/AppDelegate.h"
#include "engine/app/Display.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/TextureCache.h"
#include "support/FileSizeLimit.h"
#include "support/PictureFiles.h"
#include "support/SceneFixture.h"
#include "support/TempDir.h"

using namespace eng;

namespace {

constexpr Color4B kBackground{20, 30, 60, 255};

struct Picture {
    // Four bytes a pixel, row after row from the top.
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // The pixel under design point (x, y), y upward.
    Color4B at(Vec2 p) const {
        // Rows run downward while design y runs upward: in a picture 2208 high, y = 1090 is row
        // 1118. There is no bounds check, so x must be below the width and y above 0; y = 0 would
        // give row 2208, one past the last.
        int x = int(p.x), y = int(float(height) - p.y);
        const uint8_t* q = &rgba[(size_t(y) * width + x) * 4];
        return {q[0], q[1], q[2], q[3]};
    }
};

// Compares the three colour channels and ignores alpha. The default tolerance leaves room for
// rounding when colours are blended.
bool near(Color4B a, Color4B b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string describe(Color4B c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

}  // namespace

// The scene every kind of node draws in: a rotated, tinted, half-transparent sprite; a label with an
// outline; a clipped scroll view; a progress bar at 40 %; a disabled button.
class HeadlessDisplayTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The nodes below name their pictures without a folder, so the asset root has to point at
        // the temporary folder before they are created.
        FileUtils::shared().setAssetRoot(dir.path());
        // A failed ASSERT in SetUp also keeps the test body from running, so no test goes on with
        // a picture missing.
        ASSERT_TRUE(writeSolidPicture(dir.file("white.png"), 300, 200, {255, 255, 255, 255}));
        ASSERT_TRUE(writeSolidPicture(dir.file("bar.png"), 800, 60, {255, 205, 34, 255}));
        ASSERT_TRUE(writeSolidPicture(dir.file("btn.png"), 200, 100, {67, 156, 141, 255}));
        ASSERT_TRUE(writeSolidPicture(dir.file("btn_d.png"), 200, 100, {128, 128, 128, 255}));

        scene->addChild(LayerColor::create(kBackground));

        sprite = Sprite::create("white.png");
        sprite->setPosition(350, 1800);
        sprite->setRotation(30);
        sprite->setColor({255, 128, 0});
        sprite->setOpacity(128);
        scene->addChild(sprite);

        label = Label::createWithTTF("SKIRMORA", kBebasNeue, 200);
        label->enableOutline({232, 72, 72, 255}, 8);
        label->setPosition(800, 1450);
        scene->addChild(label);

        Node* content = Node::create();
        content->setContentSize({1000, 1200});
        content->addChild(LayerColor::create({67, 156, 141, 255}, 1000, 1200));
        // The content is 1200 high and the view 400, so 800 of it has to be clipped away whatever
        // the offset.
        ScrollView* view = ScrollView::create({1000, 400}, content);
        view->setPosition(121, 700);
        view->setContentOffset({0, view->minOffset()});
        scene->addChild(view);

        ProgressBar* bar = ProgressBar::create(Sprite::create("bar.png"));
        bar->setMidpoint({0, 0});
        // Midpoint x 0 with change along x alone makes the bar fill from its left edge. 40 % of
        // 800 is 320, so it ends at x 541.
        bar->setBarChangeRate({1, 0});
        bar->setPercentage(40);
        bar->setPosition(621, 500);            // spans x 221-1021
        scene->addChild(bar);

        // The third picture is the disabled one. Its grey differs from the normal green, so one
        // pixel tells which was drawn.
        auto* button = MenuItemImage::create("btn.png", "btn.png", "btn_d.png");
        button->setEnabled(false);
        button->setPosition(621, 250);
        Menu* menu = Menu::createWithArray({button});
        // With the menu at the origin, the button's position is also its place in the scene.
        menu->setPosition(0, 0);
        scene->addChild(menu);
    }
    void TearDown() override {
        SceneFixture::TearDown();
        // The cache is shared by the whole process, and the next test writes its own files under
        // the same names.
        TextureCache::shared().removeAllTextures();
    }

    // Takes the picture by way of a real file, so encoding and decoding are covered too. It uses
    // EXPECT because ASSERT can only be used in functions that return void.
    Picture shoot() {
        auto display = createHeadlessDisplay();
        std::string path = dir.file("scene.png"), error;
        EXPECT_TRUE(display->screenshot(path, error)) << error;
        // Kept beside the build for a person to look at.
        std::filesystem::create_directories(SKIRMORA_BUILD_DIR "/test-output");
        std::filesystem::copy_file(path, SKIRMORA_BUILD_DIR "/test-output/headless-scene.png",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        Picture p;
        EXPECT_TRUE(decodeImage(bytes, p.width, p.height, p.rgba, error)) << error;
        return p;
    }

    TempDir dir;
    // Kept so that tests can ask the nodes where they are instead of repeating the layout.
    Sprite* sprite = nullptr;
    Label* label = nullptr;
};

TEST_F(HeadlessDisplayTest, TheScreenshotIsTheDesignAreaWithEveryNodeWhereItBelongs) {
    Picture p = shoot();
    // These have to hold before any pixel is read, because the points below assume a picture of
    // this size.
    ASSERT_EQ(p.width, 1242);
    ASSERT_EQ(p.height, 2208);

    // Sprite: half of (255, 128, 0) over the background, its corners where its transform puts them.
    Color4B blended{138, 79, 30, 255};
    // The blended colour comes from an opacity of 128 / 255, about 0.502: red is 255 * 0.502 + 20
    // * 0.498 = 138, green 64 + 15 = 79, blue 0 + 30.
    Affine world = sprite->nodeToWorldTransform();
    // The middle of the 300 x 200 picture in the sprite's own coordinates.
    Vec2 centre = world.apply({150, 100});
    EXPECT_TRUE(near(p.at(centre), blended)) << describe(p.at(centre));
    for (Vec2 corner : {Vec2{0, 0}, Vec2{300, 0}, Vec2{0, 200}, Vec2{300, 200}}) {
        // Looks 4 units along the diagonal to either side of the corner. That is about 3.3 and 2.2
        // units from the two edges, which keeps clear of edge pixels where colours may mix.
        Vec2 w = world.apply(corner), in = (centre - w).normalized() * 4;
        EXPECT_TRUE(near(p.at(w + in), blended)) << "inside corner " << w.x << "," << w.y << " " << describe(p.at(w + in));
        EXPECT_TRUE(near(p.at(w - in), kBackground)) << "outside corner " << w.x << "," << w.y;
    }

    // Label: outline red and white fill inside its box, nothing of it outside.
    Rect box = label->getWorldBoundingBox();
    int red = 0, white = 0;
    // Walks one pixel row through the middle of the text; each match adds 1. Pixels that mix
    // outline, fill and background fall outside the tolerance and are not counted.
    for (float x = box.minX(); x < box.maxX(); x += 1) {
        Color4B c = p.at({x, box.midY()});
        red += near(c, {232, 72, 72, 255}, 10);
        white += near(c, {255, 255, 255, 255}, 10);
    }
    EXPECT_GT(red, 20);
    EXPECT_GT(white, 20);
    EXPECT_TRUE(near(p.at({box.minX() - 3, box.midY()}), kBackground));

    // Scroll view: its content shows inside the view (y 700-1100) and nowhere else.
    EXPECT_TRUE(near(p.at({600, 1090}), {67, 156, 141, 255}));
    // The four points lie 10 units inside and outside the view's top and bottom edges, at an x
    // well within its width.
    EXPECT_TRUE(near(p.at({600, 710}), {67, 156, 141, 255}));
    EXPECT_TRUE(near(p.at({600, 1110}), kBackground));
    EXPECT_TRUE(near(p.at({600, 690}), kBackground));

    // Progress bar at 40 %: x 221-541 filled.
    EXPECT_TRUE(near(p.at({225, 500}), {255, 205, 34, 255}));
    // 4 units before the end of the fill at 541; the next check is 4 units after it.
    EXPECT_TRUE(near(p.at({537, 500}), {255, 205, 34, 255}));
    EXPECT_TRUE(near(p.at({545, 500}), kBackground));

    // Disabled button: its disabled picture.
    EXPECT_TRUE(near(p.at({621, 250}), {128, 128, 128, 255})) << describe(p.at({621, 250}));
}

TEST_F(HeadlessDisplayTest, AScreenshotThatCannotBeWrittenSaysWhere) {
    auto display = createHeadlessDisplay();
    EXPECT_TRUE(display->isHeadless());
    // The folders in this path do not exist, so the file cannot be opened.
    std::string path = dir.file("missing/dir/shot.png"), error;
    EXPECT_FALSE(display->screenshot(path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
}

// A full disk: the shot fails with the reason, and the last good picture stays whole (no cut-off PNG).
TEST_F(HeadlessDisplayTest, AScreenshotOnAFullDiskFailsWithTheReasonAndLeavesTheOldFile) {
    auto display = createHeadlessDisplay();
    std::string path = dir.file("shot.png"), error;
    ASSERT_TRUE(display->screenshot(path, error)) << error;
    std::ifstream in(path, std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(in)), {});
    // Makes sure that the limit of 1024 bytes below is too small for this picture.
    ASSERT_GT(before.size(), 2048u);
    {
        // The inner block ends the limit before the checks that follow.
        FileSizeLimit full(1024);
        EXPECT_FALSE(display->screenshot(path, error));
    }
    // The end of the message is the system's own text for a write beyond the file size limit.
    EXPECT_EQ(error, "cannot write \"" + path + "\": File too large");
    std::ifstream again(path, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), before);
    // The failed attempt must not leave a partly written temporary file beside the picture.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find("shot.png.tmp"), std::string::npos) << entry.path();
    }
}
