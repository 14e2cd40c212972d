/*
 * Checks the pop-up that takes all weapon upgrades back for fragments: when its buttons open, what
 * each kind of reset returns, and what is saved. open() stores a player and shows the pop-up,
 * press() taps a reset button, which opens a question, and answer() settles it; the reset happens
 * on YES. Results are read both from memory and from the database file, so that a change made in
 * only one of them is noticed.
 */
#include <gtest/gtest.h>

#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "MenuScreenFixture.h"
#include "menu/ResetWeaponUpgradeBoard.h"
#include "menu/ResetWeaponUpgradePopUp.h"
#include "common/widgets/SortIconLabel.h"

namespace {

// Also the weapon's row ID in WEAPONDATATABLE, which the query about unlocks writes out as 11.
constexpr int kNormalKnife = 11;

// Each case starts from open(), which sets stage, money and both levels anew, so cases in a loop
// do not build on each other as long as the previous pop-up is removed first.
class ResetWeaponUpgradePopUpTest : public MenuScreenFixture {
protected:
    // A player at `maxStage` with the normal shuriken at `shurikenLevel` and the normal knife at
    // `knifeLevel`, all saved; then the reset opens and slides in.
    ResetWeaponUpgradeBoard* open(long long maxStage, long long shurikenLevel, long long knifeLevel, long long gems) {
        player().setMaxStage(maxStage, true);
        // 5 and 7 are not zero, so a refund that replaced the balance instead of adding to it
        // would show.
        setMoney(5, 7, gems);
        weapons().getWeaponData(0)->setLevel(shurikenLevel);
        weapons().getWeaponData(kNormalKnife)->unLock();
        weapons().getWeaponData(kNormalKnife)->setLevel(knifeLevel);
        weapons().saveData();
        popUp = ResetWeaponUpgradePopUp::create();
        scene->addChild(popUp, 4321);
        // Half a second in one frame brings the board to its resting place, where taps are aimed
        // and its position is compared.
        step(0.5f);
        return popUp->getResetBoard();
    }
    // Levels of 0 are filtered out. With no row left group_concat yields NULL, which stored()
    // turns into "<null>", so that text means every weapon is at level 0.
    std::string storedLevels() { return stored("select group_concat(level, ',') from WEAPONDATATABLE where level != 0"); }
    void press(eng::MenuItemImage* button, int taps = 1) {
        // Waits out the sound throttle, so a press soon after another one is still heard and
        // counted.
        step(SoundManager::kThrottleWindow);
        tapTimes(centreInWorld(button), taps);
    }
    // Answers the open question; a question that did not open fails the test instead of ending the
    // program, so the cases after it still run.
    void answer(bool yes, int taps = 1) {
        YesNoConfirmUi* question = dialog();
        // ASSERT leaves this function alone, which has to return void for it; the calling test
        // goes on with its next line.
        ASSERT_NE(question, nullptr) << "no question is open";
        tapTimes(centreInWorld(yes ? question->getYesBtn() : question->getNoBtn()), taps);
    }

    ResetWeaponUpgradePopUp* popUp = nullptr;
};

TEST_F(ResetWeaponUpgradePopUpTest, TheRefundIsNinetyPerCentTruncated) {
    // 34 gives 30.6 and so 30, and 1 gives 0.9 and so nothing. The 10 guards the rounding: 0.9f
    // lies just below 0.9, and 10 times it, worked out in double, would truncate to 8.
    const long long cases[][2] = {{10, 9}, {1, 0}, {34, 30}, {0, 0}, {1000001, 900000}};
    for (auto [total, refund] : cases) EXPECT_EQ(ResetWeaponUpgradeBoard::refundOf(total, 0.9f), refund) << total;
}

TEST_F(ResetWeaponUpgradePopUpTest, ButtonsOpenAtStageThirtyWithSomethingToReturnAndPremiumNeedsThirtyGems) {
    struct Case {
        long long maxStage, shurikenLevel, gems;
        bool warning, normal, premium;
    };
    // The lock depends on the stage alone. In the last row the stage is long reached and the gems
    // suffice, yet with no upgrades to return both buttons stay off without a warning.
    const Case cases[] = {
        {29, 4, 100, true, false, false},   // not open yet
        {30, 4, 29, false, true, false},    // open, premium short of gems
        {30, 4, 30, false, true, true},
        {5010, 0, 100, false, false, false},   // nothing to return
    };
    for (const Case& c : cases) {
        ResetWeaponUpgradeBoard* board = open(c.maxStage, c.shurikenLevel, 0, c.gems);
        EXPECT_EQ(board->getWarningLabel()->isVisible(), c.warning) << c.maxStage;
        EXPECT_EQ(board->getWarningPanel()->isVisible(), c.warning) << c.maxStage;
        if (c.warning) {
            // The lock's own opaque panel lies over both buttons and holds the whole text.
            const eng::Rect panel = board->getWarningPanel()->getWorldBoundingBox();
            // The casts give the list one element type; pointers to different node classes would
            // not deduce.
            for (const eng::Node* covered : {static_cast<const eng::Node*>(board->getNormalBtn()),
                                             static_cast<const eng::Node*>(board->getPremiumBtn()),
                                             static_cast<const eng::Node*>(board->getWarningLabel())}) {
                const eng::Rect box = covered->getWorldBoundingBox();
                EXPECT_TRUE(panel.minX() <= box.minX() && box.maxX() <= panel.maxX() && panel.minY() <= box.minY() &&
                            box.maxY() <= panel.maxY());
            }
            EXPECT_EQ(board->getWarningPanel()->getOpacity(), 255);
            // The buttons sit one level deeper than the panel, so it is their parent's order that
            // decides which is drawn on top. The text in turn has to lie above the panel that
            // would hide it.
            EXPECT_GT(board->getWarningPanel()->getLocalZOrder(), board->getNormalBtn()->getParent()->getLocalZOrder());
            EXPECT_GT(board->getWarningLabel()->getLocalZOrder(), board->getWarningPanel()->getLocalZOrder());
        }
        EXPECT_EQ(board->getNormalBtn()->isEnabled(), c.normal) << c.maxStage << "/" << c.gems;
        EXPECT_EQ(board->getPremiumBtn()->isEnabled(), c.premium) << c.maxStage << "/" << c.gems;
        // 127 is half of 255: a button that is off is also dimmed.
        EXPECT_EQ(board->getNormalBtn()->getOpacity(), c.normal ? 255 : 127);
        EXPECT_EQ(board->getPremiumBtn()->getOpacity(), c.premium ? 255 : 127);
        // A disabled button does not react.
        if (!c.normal) {
            press(board->getNormalBtn());
            EXPECT_EQ(dialog(), nullptr);
        }
        // Leaves the scene empty for the next case, whose dialog() would otherwise search this
        // pop-up too.
        popUp->removeFromParent();
        step(0);
    }
}

TEST_F(ResetWeaponUpgradePopUpTest, EachResetReturnsItsShareInOneSaveAndLeavesEveryWeaponAtLevelZero) {
    struct Case {
        bool premium;
        long long gems;
    };
    // A normal reset is free, so it runs with no gems. Premium runs with exactly its price,
    // leaving 0, and with 45, leaving 15.
    for (Case c : {Case{false, 0}, Case{true, 30}, Case{true, 45}}) {
        ResetWeaponUpgradeBoard* board = open(40, 4, 2, c.gems);
        // Both totals are read before the reset, since they fall to zero with the levels.
        const long long shuriken = weapons().getTotalUpgradeShurikenFragCnt();
        const long long knife = weapons().getTotalUpgradeKnifeFragCnt();
        ASSERT_EQ(shuriken, 10);   // 1 + 2 + 3 + 4
        ASSERT_GT(knife, 0);
        // Label 0 shows the normal reset's shuriken share, 9 of the 10 spent, and label 2 the
        // premium one's full 10.
        EXPECT_EQ(board->getAmountLabel(0)->getLabel()->getString(), "9");
        EXPECT_EQ(board->getAmountLabel(2)->getLabel()->getString(), "10");

        press(c.premium ? board->getPremiumBtn() : board->getNormalBtn());
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialog()->getNameLabel()->getString(), c.premium ? "PREMIUM RESET ?" : "NORMAL RESET ?");
        EXPECT_EQ(dialog()->getParent(), popUp);
        answer(true);

        const long long shurikenBack = c.premium ? shuriken : ResetWeaponUpgradeBoard::refundOf(shuriken, 0.9f);
        const long long knifeBack = c.premium ? knife : ResetWeaponUpgradeBoard::refundOf(knife, 0.9f);
        // In the order of storedMoney(): shuriken, knife, gems. The shuriken part is 5 + 9 = 14
        // after a normal reset and 5 + 10 = 15 after a premium one.
        const std::string money = std::to_string(5 + shurikenBack) + "," + std::to_string(7 + knifeBack) + "," +
                                  std::to_string(c.gems - (c.premium ? 30 : 0));
        EXPECT_EQ(storedMoney(), money) << c.premium;
        EXPECT_EQ(storedLevels(), "<null>") << "every level is 0";
        EXPECT_EQ(stored("select unlock from WEAPONDATATABLE where ID = 11"), "1") << "unlocks stay";
        EXPECT_EQ(player().shurikenFragCnt.getData(), 5 + shurikenBack);
        EXPECT_EQ(board->getAmountLabel(2)->getLabel()->getString(), "0");
        // With every level at 0 there is nothing more to return, so both go off whatever gems
        // remain.
        EXPECT_FALSE(board->getNormalBtn()->isEnabled());
        EXPECT_FALSE(board->getPremiumBtn()->isEnabled());
        EXPECT_EQ(popUp->getParent(), scene) << "the pop-up stays open";
        // findAll() lists in drawing order, so the last sprite is the one drawn on top of the
        // rest.
        EXPECT_EQ(findAll("Sprite").back()->getParent(), popUp) << "the flash is the pop-up's";
        popUp->removeFromParent();
        step(0);
    }
}

TEST_F(ResetWeaponUpgradePopUpTest, AskingReportsAndSoundsWhateverTheAnswerAndTheFirstPressOnce) {
    ResetWeaponUpgradeBoard* board = open(30, 4, 0, 100);
    press(board->getNormalBtn());
    answer(false);
    press(board->getPremiumBtn());
    answer(false);
    press(board->getNormalBtn());
    answer(false);

    // Only the first of the three presses reports this label. The closing quote in the search
    // keeps "resetnormal" and the others from counting here.
    EXPECT_EQ(hostCallsWith("\"reset\""), 1);
    EXPECT_EQ(hostCallsWith("\"resetfirst\""), 0);
    EXPECT_EQ(hostCallsWith("\"resetnormal\""), 2);
    EXPECT_EQ(hostCallsWith("\"resetpremium\""), 1);
    EXPECT_EQ(effects("sound/reset.wav"), 3);
    // This flag marks the player as having pressed once; it is set although every answer was NO.
    EXPECT_TRUE(eng::SettingsStore::shared().getBool("resetuser", false));
    EXPECT_EQ(storedMoney(), "5,7,100") << "NO changes nothing";
    EXPECT_EQ(storedLevels(), "4");

    // A player whose first press is the premium one is reported with the other label.
    eng::SettingsStore::shared().setBool("resetuser", false);
    // The log still holds the "reset" of the first part, which would spoil the zero expected
    // below.
    clearHostCalls();
    press(board->getPremiumBtn());
    EXPECT_EQ(hostCallsWith("\"resetfirst\""), 1);
    EXPECT_EQ(hostCallsWith("\"reset\""), 0);
}

TEST_F(ResetWeaponUpgradePopUpTest, YesChecksAgainAndDoubleTapsResetOnce) {
    ResetWeaponUpgradeBoard* board = open(30, 4, 0, 30);
    press(board->getPremiumBtn());
    // The button was enabled with 30 gems. YES has to compare the price again, or the reset would
    // go through with 10.
    player().setGemCnt(10, true);   // spent while the question was open
    answer(true);
    EXPECT_EQ(storedMoney(), "5,7,10");
    EXPECT_EQ(storedLevels(), "4");
    EXPECT_FALSE(board->getPremiumBtn()->isEnabled());

    // The normal reset needs no gems and still works after the refused premium one. Two taps in
    // one frame must open a single question.
    press(board->getNormalBtn(), 2);
    EXPECT_EQ(findAll("YesNoConfirmUi").size(), 1u);
    answer(true, 2);
    // 5 + 9 = 14: the second YES of the double tap added nothing.
    EXPECT_EQ(storedMoney(), "14,7,10");
    EXPECT_EQ(storedLevels(), "<null>");
}

TEST_F(ResetWeaponUpgradePopUpTest, AResetTheDatabaseRefusesKeepsTheUpgradesAndGivesNothing) {
    ResetWeaponUpgradeBoard* board = open(30, 4, 0, 0);
    press(board->getNormalBtn());
    {
        // Taken after the question has opened, so only the save behind YES meets it. The block
        // ends the lock before the file is read back, as an exclusive lock can keep readers out
        // too.
        WriteLock lock(dbPath());
        answer(true);
    }
    EXPECT_EQ(storedMoney(), "5,7,0");
    EXPECT_EQ(storedLevels(), "4");
    // Memory must agree with the file: levels and money are back at their old values, so a later
    // save cannot write half a reset.
    EXPECT_EQ(weapons().getWeaponData(0)->level.getData(), 4);
    EXPECT_EQ(player().shurikenFragCnt.getData(), 5);
    EXPECT_TRUE(anyLabelReads("NOT SAVED"));
    EXPECT_TRUE(board->getNormalBtn()->isEnabled()) << "it can be tried again";
}

TEST_F(ResetWeaponUpgradePopUpTest, ThePopUpIsTitledResetOnAnAmberStrip) {
    // No upgrades and no gems are needed, as only the look is checked.
    open(30, 0, 0, 0);
    EXPECT_EQ(popUp->getTopLabel()->getString(), "RESET");
    EXPECT_EQ(popUp->getTopBg()->getColor(), (eng::Color3B{255, 186, 73}));
    // The place relative to the base node after the slide, which open() has already let finish.
    EXPECT_EQ(popUp->getResetBoard()->getPosition(), eng::Vec2(0, -150));
    EXPECT_EQ(popUp->getResetBoard()->getParent(), popUp->getBaseNode());
}

}  // namespace
