#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Display.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ImageCodec.h"
#include "WidgetFixture.h"
#include "common/widgets/BasePopUp.h"
#include "common/widgets/SortIconLabel.h"
#include "common/widgets/YesNoConfirmUi.h"

namespace {

// Shots of the open widgets over a menu-coloured screen, drawn headless with the generated pictures,
// kept in <build>/screenshots for people to look at; the checks read the pixels back.
class WidgetScreenshotTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        scene->addChild(eng::LayerColor::create({UiStyle::sandPanel.r, UiStyle::sandPanel.g, UiStyle::sandPanel.b, 255}), -10);
        std::filesystem::create_directories(dir());
    }

    static std::string dir() { return SKIRMORA_BUILD_DIR "/screenshots"; }

    struct Picture {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        // Design units, y upward, as the nodes are placed.
        eng::Color3B at(float x, float y) const {
            int px = static_cast<int>(x), py = height - 1 - static_cast<int>(y);
            const uint8_t* p = &rgba[(static_cast<size_t>(py) * width + px) * 4];
            return {p[0], p[1], p[2]};
        }
        // The leftmost and rightmost x inside `area` whose pixel is near `ink`: where a text of that
        // colour starts and ends.
        std::pair<float, float> inkSpan(eng::Rect area, eng::Color3B ink, int tolerance) const {
            float minX = area.maxX(), maxX = area.minX();
            for (float y = area.minY(); y <= area.maxY(); y += 1) {
                for (int x = static_cast<int>(area.minX()); x < static_cast<int>(area.maxX()); ++x) {
                    eng::Color3B c = at(static_cast<float>(x), y);
                    if (std::abs(c.r - ink.r) + std::abs(c.g - ink.g) + std::abs(c.b - ink.b) > tolerance) continue;
                    minX = std::min(minX, static_cast<float>(x));
                    maxX = std::max(maxX, static_cast<float>(x));
                }
            }
            return {minX, maxX};
        }
    };

    Picture shoot(const std::string& name) {
        std::string path = dir() + "/" + name, error;
        EXPECT_TRUE(display->screenshot(path, error)) << error;
        Picture picture;
        auto bytes = eng::FileUtils::shared().readBytes(path);
        EXPECT_TRUE(bytes) << path;
        if (bytes) {
            EXPECT_TRUE(eng::decodeImage(*bytes, picture.width, picture.height, picture.rgba, error)) << error;
        }
        return picture;
    }

    static void expectNear(eng::Color3B actual, eng::Color3B expected, int tolerance, const char* what) {
        EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
        EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
        EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
    }

    std::unique_ptr<eng::Display> display = eng::createHeadlessDisplay();
};

TEST_F(WidgetScreenshotTest, AnOpenPopUpWithAnIconLabel) {
    BasePopUp* popUp = BasePopUp::create();
    SortIconLabel* gems = SortIconLabel::create("texture/share/icon/diafragment.png", "1,234,567", 110, 20);
    gems->changeIconRightDirection(false);
    gems->getLabel()->setColor(UiStyle::gemRed);
    gems->getLabel()->setPositionY(-3);
    gems->changeIconScale(1.5f);
    popUp->getBaseNode()->addChild(gems);
    scene->addChild(popUp);
    step(0.5f);

    Picture shot = shoot("basepopup_sorticonlabel.png");
    ASSERT_EQ(shot.width, 1242);
    ASSERT_EQ(shot.height, 2208);
    // The dimmer darkens the screen around the panel to 30 % of its colour.
    expectNear(shot.at(20, 20), {69, 68, 64}, 6, "dimmed screen");
    eng::Rect strip = popUp->getTopBg()->getWorldBoundingBox();
    expectNear(shot.at(strip.minX() + 40, strip.midY()), UiStyle::gemRed, 40,
               "red title strip: the tinted texture/share/popup/topbg.png must be opaque there");
    // White title letters on the strip, centred on the panel, not running under the X.
    eng::Rect title = popUp->getTopLabel()->getWorldBoundingBox();
    eng::Rect beforeX(strip.minX(), title.minY() + 20, popUp->getXBtn()->getWorldBoundingBox().minX() - strip.minX(),
                      title.size.height - 40);
    auto [titleLeft, titleRight] = shot.inkSpan(beforeX, {255, 255, 255}, 30);
    EXPECT_NEAR((titleLeft + titleRight) / 2, 621, 4);
    EXPECT_GT(titleRight - titleLeft, 500);
    EXPECT_LT(titleRight, beforeX.maxX() - 10) << "clear of the X button";
    // The red number and the icon form one group centred on the panel.
    eng::Rect group = gems->getLabel()->getWorldBoundingBox();
    auto [numberLeft, numberRight] = shot.inkSpan({0, group.midY() - 10, 1242, 20}, UiStyle::gemRed, 60);
    float iconLeft = gems->getIconSpr()->getWorldBoundingBox().minX();
    EXPECT_NEAR((std::min(iconLeft, numberLeft) + numberRight) / 2, 621, 10);    // ink, not advance boxes
}

TEST_F(WidgetScreenshotTest, AConfirmationDialog) {
    YesNoConfirmUi* dialog = YesNoConfirmUi::create();
    dialog->getNameLabel()->setString("RESET ALL UPGRADES?");
    scene->addChild(dialog, 111);
    step(0.1f);

    Picture shot = shoot("yesnoconfirmui.png");
    ASSERT_EQ(shot.width, 1242);
    expectNear(shot.at(20, 20), {115, 113, 107}, 6, "half-dimmed screen");
    // Dark question letters centred on the dialog; each caption centred on its button.
    eng::Rect question = dialog->getNameLabel()->getWorldBoundingBox();
    eng::Rect dialogBg = dialog->getBg()->getWorldBoundingBox();
    auto [left, right] = shot.inkSpan({dialogBg.minX() + 40, question.minY() + 20, dialogBg.size.width - 80,
                                       question.size.height - 40}, UiStyle::darkText, 30);
    EXPECT_NEAR((left + right) / 2, 621, 4);
    EXPECT_GT(right - left, 600);
    struct Caption { eng::MenuItemImage* button; eng::Color3B ink; };
    for (Caption c : {Caption{dialog->getNoBtn(), UiStyle::darkText}, Caption{dialog->getYesBtn(), UiStyle::shurikenGreen}}) {
        eng::Rect box = c.button->getWorldBoundingBox();
        auto [capLeft, capRight] = shot.inkSpan({box.minX() + 30, box.midY() - 15, box.size.width - 60, 30}, c.ink, 30);
        EXPECT_NEAR((capLeft + capRight) / 2, box.midX(), 4);
        EXPECT_GT(capRight - capLeft, 60);
    }
}

}  // namespace
