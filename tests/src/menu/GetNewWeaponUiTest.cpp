/*
 * Drives the weapon reveal over a menu screen by stepping time by hand and tapping points on it.
 * The reveal holds back touches until OK is pressed, then lets them through while it fades and
 * removes itself; touchesBeneath counts the taps that got past. The tests follow that life, the
 * name label, a chain of reveals opened from the OK callback, and the shake.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "MenuScreenFixture.h"
#include "menu/GetNewWeaponUi.h"

namespace {

class GetNewWeaponUiTest : public MenuScreenFixture {
protected:
    // The returned pointer owns nothing: the reveal leaves its parent after the fade, so a test
    // that looks at it later needs its own reference.
    GetNewWeaponUi* reveal(int category, int type) {
        GetNewWeaponUi* ui = GetNewWeaponUi::create(category, type);
        scene->addChild(ui, 1111);
        return ui;
    }
    // Steps of 1/60 s until `seconds` of the reveal's life have passed, checking the shake each frame.
    void runFor(GetNewWeaponUi* ui, float seconds) {
        // Rounded, not truncated, so a product a hair below a whole number loses no frame: 1.5 s
        // gives 90 steps, 0.25 s gives 15.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
            step(1.0f / 60);
            EXPECT_EQ(ui->getPositionX(), 0);
            EXPECT_LE(std::abs(ui->getPositionY()), 30.0f);
        }
    }
};

TEST_F(GetNewWeaponUiTest, TheRevealBlocksEveryTapUntilItsOkButtonHasAppeared) {
    GetNewWeaponUi* ui = reveal(1, 15);
    eng::RefPtr<GetNewWeaponUi> keep(ui);   // to see it leave its parent
    EXPECT_NE(ui->getThumnail()->getTexture(), nullptr);
    int oks = 0;
    ui->setOkFunc([&] { ++oks; });
    const eng::Vec2 ok = {621, 400};
    // Stops 0.1 s before the button starts to appear, so neither tap below may fire the callback
    // or reach the menu.
    runFor(ui, 1.5f);
    tap(ok);
    tap({100, 2000});
    EXPECT_EQ(oks, 0);
    EXPECT_EQ(touchesBeneath, 0);
    EXPECT_FALSE(ui->getOkBtn()->isEnabled());

    runFor(ui, 0.25f);   // 1.6 s, then the 0.07 s pop
    EXPECT_TRUE(ui->getOkBtn()->isEnabled());
    EXPECT_EQ(ui->getOkBtn()->getScale(), 1);
    EXPECT_EQ(ui->getOkBtn()->getOpacity(), 255);
    runFor(ui, 0.1f);
    EXPECT_EQ(ui->getPosition(), eng::Vec2(0, 0)) << "every shake comes back to rest";
    // Everything has arrived: the banner at the centre, the frame's left edge on the screen's.
    EXPECT_EQ(ui->getThumnail()->getScale(), 1.642105f);
    EXPECT_EQ(ui->getThumnail()->getOpacity(), 255);
    tap({100, 2000});
    EXPECT_EQ(touchesBeneath, 0) << "still modal while waiting for OK";
    EXPECT_EQ(effects("sound/new_weapon.wav"), 3);

    tapTimes(centreInWorld(ui->getOkBtn()), 2);
    EXPECT_EQ(oks, 1) << "two taps in one frame: one OK";
    EXPECT_EQ(touchesBeneath, 0) << "nor does the second one press what lies beneath";
    step(0.15f);
    tap({100, 2000});
    EXPECT_EQ(touchesBeneath, 1) << "touches pass while it fades";
    step(0.2f);
    step(0);
    EXPECT_EQ(ui->getParent(), nullptr);
}

// The reveal names its weapon under the picture, once the title is shown.
TEST_F(GetNewWeaponUiTest, TheRevealNamesTheWeaponUnderItsPicture) {
    const struct { int category, type; const char* name; } cases[] = {{0, 2, "FAST SHURIKEN"}, {1, 15, "THUNDER KNIFE"}};
    for (const auto& c : cases) {
        GetNewWeaponUi* ui = reveal(c.category, c.type);
        ASSERT_NE(ui->getNameLabel(), nullptr);
        EXPECT_EQ(ui->getNameLabel()->getString(), c.name);
        runFor(ui, 1.7f);
        EXPECT_EQ(ui->getNameLabel()->getOpacity(), 255);
        const eng::Rect name = ui->getNameLabel()->getWorldBoundingBox(), frame = ui->getThumnail()->getWorldBoundingBox();
        EXPECT_LT(name.maxY(), frame.minY()) << "under the picture";
        EXPECT_NEAR(name.midX(), frame.midX(), 1);
        EXPECT_GE(name.minX(), 0) << "on screen";
        // OK is not pressed here, so the reveal has to be taken away by hand before the next case
        // adds its own.
        ui->removeFromParent();
        step(0);
    }
}

TEST_F(GetNewWeaponUiTest, OkRevealsTheNextWeaponOnTopWhileTheFirstFades) {
    const int types[] = {1, 2};
    int shown = 0;
    std::vector<GetNewWeaponUi*> reveals;
    // The callback passes itself on to each reveal it opens: the first OK opens type 2, the second
    // finds shown at 2 and opens nothing. It captures by reference, so these locals must outlive
    // the taps.
    std::function<void()> next = [&] {
        if (shown == 2) return;
        GetNewWeaponUi* ui = reveal(0, types[shown++]);
        ui->setOkFunc(next);
        reveals.push_back(ui);
    };
    next();
    // 110 frames are about 1.83 s, past the 1.67 s at which OK is ready.
    steps(110, 1.0f / 60);
    tap(centreInWorld(reveals[0]->getOkBtn()));
    ASSERT_EQ(reveals.size(), 2u);
    EXPECT_EQ(reveals[1]->getWeaponType(), 2);
    tap({100, 2000});
    EXPECT_EQ(touchesBeneath, 0) << "the second reveal is modal from its start";
    steps(110, 1.0f / 60);
    EXPECT_EQ(findAll("GetNewWeaponUi").size(), 1u) << "the first has gone";
    tap(centreInWorld(reveals[1]->getOkBtn()));
    steps(30, 1.0f / 60);
    EXPECT_TRUE(findAll("GetNewWeaponUi").empty());
    tap({100, 2000});
    EXPECT_EQ(touchesBeneath, 1) << "the menu is usable again";
}

TEST_F(GetNewWeaponUiTest, AShakeMovesOnlyVerticallyByLessThanThirtyAndEndsAtRest) {
    GetNewWeaponUi* ui = reveal(0, 0);
    steps(120, 1.0f / 60);
    for (int i = 0; i < 50; ++i) {
        ui->runQuake();
        // Four steps of 0.01 s sample the shake on its way; the fifth, at 0.05 s, must find it
        // back at rest.
        for (int f = 0; f < 4; ++f) {
            step(0.01f);
            EXPECT_EQ(ui->getPositionX(), 0);
            EXPECT_LT(std::abs(ui->getPositionY()), 30.0f);
        }
        step(0.01f);
        EXPECT_EQ(ui->getPosition(), eng::Vec2(0, 0));
    }
}

}  // namespace
