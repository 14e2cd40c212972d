/*
 * Checks a question dialog with two buttons: which callback a tap runs, the click sound, the
 * closing and the layout. A test opens the dialog above the scene's other nodes, installs
 * callbacks and taps the world centre of a button. It then looks at the counters and at whether
 * the dialog still has a parent. Touches must not reach the screen beneath, whether they hit a
 * button or miss both.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "common/widgets/YesNoConfirmUi.h"
#include "WidgetFixture.h"

namespace {

class YesNoConfirmUiTest : public WidgetFixture {
protected:
    // The scene keeps the dialog alive, so the returned pointer is good only until the dialog
    // closes.
    YesNoConfirmUi* open(const std::string& question) {
        YesNoConfirmUi* dialog = YesNoConfirmUi::create();
        dialog->getNameLabel()->setString(question);
        scene->addChild(dialog, 111);
        step(0);
        return dialog;
    }
};

TEST_F(YesNoConfirmUiTest, EachButtonRunsOnlyItsOwnCallbackThenClicksAndCloses) {
    struct Case {
        const char* name;
        bool pressYes, installYes, installNo;
        int yesCalls, noCalls;
    };
    const Case cases[] = {
        {"YES with both", true, true, true, 1, 0},
        {"NO with both", false, true, true, 0, 1},
        {"YES left empty only closes", true, false, true, 0, 0},
        {"NO left empty only closes", false, true, false, 0, 0},
        {"neither installed", true, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        step(SoundManager::kThrottleWindow);    // each click in a throttle window of its own
        // The recording runs on across the cases, so clicks are compared with the count before
        // this tap, while the callback counters start afresh.
        int yesCalls = 0, noCalls = 0, clicksBefore = clicksPlayed();
        YesNoConfirmUi* dialog = open("BUY THIS?");
        // The tap takes the dialog out of the scene, and the getParent check below still needs it
        // alive.
        eng::RefPtr<YesNoConfirmUi> keep(dialog);
        // The callbacks capture this round's counters by reference, so they must not run after the
        // round ends. A callback that is not installed is left as the dialog created it, and its
        // button must still click and close.
        if (c.installYes) dialog->setYesFunc([&] { ++yesCalls; });
        if (c.installNo) dialog->setNoFunc([&] { ++noCalls; });

        tap(centreInWorld(c.pressYes ? dialog->getYesBtn() : dialog->getNoBtn()));

        EXPECT_EQ(yesCalls, c.yesCalls) << c.name;
        EXPECT_EQ(noCalls, c.noCalls) << c.name;
        EXPECT_EQ(clicksPlayed(), clicksBefore + 1) << c.name;
        EXPECT_EQ(dialog->getParent(), nullptr) << c.name << ": closed in the frame of the tap";
        EXPECT_EQ(touchesBeneath, 0) << c.name;
    }
}

TEST_F(YesNoConfirmUiTest, ATapOnTheDimmedAreaDoesNothing) {
    YesNoConfirmUi* dialog = open("RESET?");
    bool answered = false;
    dialog->setYesFunc([&] { answered = true; });
    dialog->setNoFunc([&] { answered = true; });
    tap({40, 2100});
    // This point is on the question itself, level with the dialog's centre and 360 units above the
    // buttons. A tap on the dialog but off its buttons must not answer either.
    tap({621, 1104});
    EXPECT_EQ(dialog->getParent(), scene);
    EXPECT_FALSE(answered);
    EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(YesNoConfirmUiTest, ACallbackThatClosesTheDialogItselfIsSafe) {
    YesNoConfirmUi* dialog = open("QUIT?");
    // No reference is held here, so the callback drops the scene's hold on the dialog while the
    // press is still being handled. The click must still play, and the dialog's own closing must
    // cope with having no parent any more.
    dialog->setYesFunc([dialog] { dialog->removeFromParent(); });
    tap(centreInWorld(dialog->getYesBtn()));
    EXPECT_EQ(clicksPlayed(), 1);
    EXPECT_EQ(scene->getChildrenCount(), 1u) << "only the screen beneath is left";
}

TEST_F(YesNoConfirmUiTest, ButtonsSitSideBySideBelowTheQuestionWithCentredCaptions) {
    YesNoConfirmUi* dialog = open("RESET?");
    // The buttons mirror each other about the centre line: x is 376 for NO and 866 for YES, both
    // at y 744.
    EXPECT_EQ(dialog->getNoBtn()->getPosition(), eng::Vec2(621 - 245, 1104 - 360));
    EXPECT_EQ(dialog->getYesBtn()->getPosition(), eng::Vec2(621 + 245, 1104 - 360));
    EXPECT_EQ(dialog->getNameLabel()->getPosition(), eng::Vec2(621, 1104));
    EXPECT_EQ(dialog->getBg()->getPosition(), eng::Vec2(621, 1104));

    struct Caption { eng::Label* label; eng::MenuItemImage* button; const char* text; eng::Color3B color; };
    const Caption captions[] = {
        {dialog->getNoLabel(), dialog->getNoBtn(), "NO", UiStyle::darkText},
        {dialog->getYesLabel(), dialog->getYesBtn(), "YES", UiStyle::shurikenGreen},
    };
    for (const Caption& c : captions) {
        EXPECT_EQ(c.label->getString(), c.text);
        EXPECT_EQ(c.label->getColor(), c.color);
        // Compared in world coordinates, so the check holds whichever node each caption hangs
        // from.
        eng::Vec2 labelCentre = centreInWorld(c.label), buttonCentre = centreInWorld(c.button);
        EXPECT_NEAR(labelCentre.x, buttonCentre.x, 0.01) << c.text;
        EXPECT_NEAR(labelCentre.y, buttonCentre.y, 0.01) << c.text;
    }
    // Both buttons lie on the dialog's background.
    eng::Rect bg = dialog->getBg()->getWorldBoundingBox();
    // The buttons sit low and to the sides, so the left, right and bottom edges are the ones
    // compared.
    for (eng::MenuItemImage* button : {dialog->getNoBtn(), dialog->getYesBtn()}) {
        eng::Rect box = button->getWorldBoundingBox();
        EXPECT_GE(box.minX(), bg.minX());
        EXPECT_LE(box.maxX(), bg.maxX());
        EXPECT_GE(box.minY(), bg.minY());
    }
}

}  // namespace
