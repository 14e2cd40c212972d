/*
 * Exercises the upgrade bars of the menu's list board against a real database. A test sets the
 * balances, opens the board, taps a bar's button or calls its handler, then compares the places
 * that must agree: the bar's labels, the data in memory and the rows in the SQLite file. Lists 0
 * and 1 hold weapons; list 2 holds the arrow upgrade and then passives, paid in gems. Balances are
 * set before the board opens, or the lists are renewed afterwards.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "MenuScreenFixture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/ScrollView.h"
#include "menu/BaseList.h"
#include "menu/BuffInfoBar.h"
#include "menu/InfoBar.h"
#include "menu/ListBoard.h"
#include "menu/UpgradeArrowBar.h"
#include "content/tables/LevelDataUtil.h"
#include "content/tables/TextUtil.h"
#include "common/widgets/SortIconLabel.h"

namespace {

// The list board on the real player data, placed as the menu places it; in the scene it hears of
// every stored payment from the wallet.
class InfoBarTest : public MenuScreenFixture {
protected:
    ListBoard* openBoard() {
        board = ListBoard::create();
        board->setPosition(621, 1104 - 325);
        scene->addChild(board);
        step(0);
        return board;
    }
    // Reads the pointer that openBoard() sets, so it must be called after it; until then the
    // pointer is null.
    InfoBar* bar(int list, int index) { return board->getList(list)->getBars().at(index); }
    std::string price(InfoBar* b) { return b->getPriceLabel()->getLabel()->getString(); }
    std::string stored(const std::string& sql) {
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        std::string result = "<none>";
        if (sqlite3_open(dir.file("UserData.sqlite").c_str(), &db) == SQLITE_OK &&
            sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return result;
    }
    // Puts the balances into one string in ID order, shuriken fragments first and gems last, the
    // same order as the arguments of setMoney().
    std::string storedMoney() {
        return stored("select group_concat(DATA, ',') from (select DATA from PLAYERDATATABLE where ID < 4 order by ID)");
    }
    // Puts all its taps into one frame, at the button's present centre; separate calls are
    // separate frames.
    void upgradeTap(InfoBar* b, int times = 1) { tapTimes(centreInWorld(b->getUpgradeBtn()), times); }

    ListBoard* board = nullptr;
};

TEST_F(InfoBarTest, ANewPlayersNormalShurikenCostsOneThenTwoAndTheUpgradeIsSavedWithItsPrice) {
    openBoard();
    InfoBar* normal = bar(0, 0);
    EXPECT_EQ(normal->getLevelLabel()->getString(), "LV.0");
    EXPECT_EQ(price(normal), "1");
    EXPECT_TRUE(normal->getUpgradeBtn()->isEnabled());
    EXPECT_TRUE(bar(0, 1)->getIsLocked());
    EXPECT_FALSE(bar(0, 1)->getUpgradeBtn()->isVisibleInTree());

    upgradeTap(normal);
    EXPECT_EQ(normal->getLevelLabel()->getString(), "LV.1");
    EXPECT_EQ(price(normal), "2");
    // The first level costs 1, so 29 left means a new player starts with 30 fragments.
    EXPECT_EQ(storedMoney(), "29,0,0");
    EXPECT_EQ(stored("select level from WEAPONDATATABLE where ID = 0"), "1");
    EXPECT_EQ(hostCallsWith("\"upgrade_NORMAL SHURIKEN_1\""), 1);
    EXPECT_EQ(effects("sound/upgrade.wav"), 1);
}

TEST_F(InfoBarTest, TwoTapsInOneFrameUpgradeOnceAndAShortBalanceDisablesTheButton) {
    // The prices run 1, 2, 3. From 3 fragments the double tap buys one level and leaves 2, the
    // next tap spends those 2, and 0 is short of the third price.
    setMoney(3, 0, 0);
    openBoard();
    InfoBar* normal = bar(0, 0);
    upgradeTap(normal, 2);
    EXPECT_EQ(weapons().getWeaponData(0)->level.getData(), 1);
    EXPECT_EQ(storedMoney(), "2,0,0");
    upgradeTap(normal);   // the next frame: a tap of its own
    EXPECT_EQ(storedMoney(), "0,0,0");
    EXPECT_FALSE(normal->getUpgradeBtn()->isEnabled()) << "3 is the next price";
    EXPECT_EQ(normal->getUpgradeBtn()->getParent()->getOpacity(), 178);

    // Called while short anyway (the button was enabled a moment ago): refused, nothing paid.
    normal->onUpgradeBtn();
    EXPECT_TRUE(anyLabelReads("NEED MORE..."));
    EXPECT_EQ(storedMoney(), "0,0,0");
    EXPECT_EQ(weapons().getWeaponData(0)->level.getData(), 2);
}

TEST_F(InfoBarTest, ABarScrolledUnderTheTopStripIgnoresItsUpgradeTap) {
    setMoney(100, 0, 0);
    openBoard();
    InfoBar* normal = bar(0, 0);
    BaseList* list = board->getList(0);
    // Moves the content up by 600, which lifts the bar above kMaxTouchY. The handler must then
    // refuse the press although 100 fragments would pay for it.
    list->getScrollView()->setContentOffset({0, list->getScrollView()->getContentOffset().y + 600});
    ASSERT_GT(normal->getParent()->convertToWorldSpace(normal->getPosition()).y, InfoBar::kMaxTouchY);
    normal->onUpgradeBtn();
    EXPECT_EQ(weapons().getWeaponData(0)->level.getData(), 0);
    EXPECT_EQ(storedMoney(), "100,0,0");
}

TEST_F(InfoBarTest, AFailedSaveLeavesMoneyLevelAndBarAsTheyWere) {
    setMoney(10, 0, 0);
    openBoard();
    InfoBar* normal = bar(0, 0);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dir.file("UserData.sqlite").c_str(), &other), SQLITE_OK);
    // The exclusive lock keeps the upgrade from being stored, so level and balance must return to
    // their old values in memory too. It is released before storedMoney() reads the file, since it
    // could block readers as well.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    upgradeTap(normal);
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(player().shurikenFragCnt.getData(), 10);
    EXPECT_EQ(weapons().getWeaponData(0)->level.getData(), 0);
    EXPECT_EQ(normal->getLevelLabel()->getString(), "LV.0");
    EXPECT_EQ(storedMoney(), "10,0,0");
    EXPECT_TRUE(anyLabelReads("NOT SAVED"));
}

TEST_F(InfoBarTest, DamageShowsOneDecimalBelowTenAndACountAtItsMaximumShowsMax) {
    struct Case { double value; const char* text; };
    for (Case c : {Case{1.3, "1.3"}, Case{9.94, "9.9"}, Case{10, "10"}, Case{123.4, "123"}})
        EXPECT_EQ(InfoBar::formatPower(c.value), c.text) << c.value;
    EXPECT_EQ(InfoBar::formatPower(0.5, 1), "0.5");
    // With 1 as the second argument 0.5 keeps its decimal and 2.25 loses it, so the limit has
    // moved from 10 down to 1.
    EXPECT_EQ(InfoBar::formatPower(2.25, 1), "2");

    // Finds the lowest level, from 1 up, whose count reaches the weapon's maximum. The loop relies
    // on the level table getting there; the level is set before the board opens so that the bar is
    // built with it.
    int level = 1;
    while (LevelDataUtil::getWeaponCount(0, level) < LevelDataUtil::getWeaponMaxCount(0)) ++level;
    weapons().getWeaponData(0)->setLevel(level);
    openBoard();
    const std::string max = "MAX(" + std::to_string(LevelDataUtil::getWeaponMaxCount(0)) + ")";
    EXPECT_EQ(bar(0, 0)->getCountLabel()->getString(), max);
}

TEST_F(InfoBarTest, AWeaponWithoutARecordShowsLockedAtLevelZero) {
    weapons().setDataVec({});
    const std::string before = storedMoney();
    openBoard();
    for (int list = 0; list < 2; ++list) {
        for (InfoBar* b : board->getList(list)->getBars()) {
            EXPECT_TRUE(b->getIsLocked()) << b->getElementType();
            EXPECT_EQ(b->getLevelLabel()->getString(), "LV.0");
            // A locked bar's button may be enabled or visible, but not both at once.
            EXPECT_FALSE(b->getUpgradeBtn()->isEnabled() && b->getUpgradeBtn()->isVisibleInTree());
        }
    }
    // The handlers are called directly because the button cannot be tapped; without a record they
    // must neither fail nor pay.
    bar(0, 0)->onUpgradeBtn();
    bar(0, 0)->onBarBgBtn();
    EXPECT_EQ(storedMoney(), before);
}

TEST_F(InfoBarTest, TappingANewBarClearsItsMarkerForGood) {
    weapons().getWeaponData(1)->unLock();
    openBoard();
    InfoBar* fire = bar(0, 1);
    ASSERT_TRUE(fire->getIsNew());
    EXPECT_FALSE(fire->getUpgradeBtn()->isVisibleInTree());
    step(0);
    EXPECT_TRUE(board->getList(0)->getHaveNew());
    fire->onBarBgBtn();
    EXPECT_FALSE(fire->getIsNew());
    EXPECT_FALSE(weapons().getWeaponData(1)->isShowNew);
    // The default is true, so a key that was never written would fail here: false shows that the
    // cleared marker was stored.
    EXPECT_FALSE(eng::SettingsStore::shared().getBool("weaponisshownew1", true));
    step(0);
    EXPECT_FALSE(board->getList(0)->getHaveNew());
}

// The arrow and the passives, paid with gems.
TEST_F(InfoBarTest, TheArrowCostsThirtyGemsALevelAndIsSavedWithItsPrice) {
    // The arrow costs 30 at level 1 and 60 at level 2. From 90 gems the first purchase leaves 60
    // and the second takes exactly those, leaving 0 and a disabled button.
    setMoney(0, 0, 90);
    openBoard();
    board->onTypeBtn(2);
    auto* arrow = static_cast<UpgradeArrowBar*>(bar(2, 0));
    EXPECT_EQ(price(arrow), "30");
    upgradeTap(arrow, 2);
    EXPECT_EQ(storedMoney(), "0,0,60") << "two taps in one frame buy one level";
    EXPECT_EQ(stored("select DATA from ETCDATATABLE where NAME = 'ETCARROWUPGRADE'"), "2");
    EXPECT_EQ(price(arrow), "60");
    EXPECT_EQ(arrow->getLevelLabel()->getString(), "LV.2");
    EXPECT_EQ(hostCallsWith("\"buy_arrowupgrade_use_gem_30\""), 1);
    upgradeTap(arrow);
    EXPECT_EQ(storedMoney(), "0,0,0");
    EXPECT_FALSE(arrow->getUpgradeBtn()->isEnabled());
}

TEST_F(InfoBarTest, APassiveIsBoughtOnceAfterItsQuestionAndYesChecksAgain) {
    setMoney(0, 0, 500);
    openBoard();
    board->onTypeBtn(2);
    auto* threeArrow = static_cast<BuffInfoBar*>(bar(2, 1));
    EXPECT_EQ(price(threeArrow), "500");
    upgradeTap(threeArrow, 2);
    ASSERT_EQ(findAll("YesNoConfirmUi").size(), 1u) << "two taps in one frame ask once";
    EXPECT_EQ(dialog()->getNameLabel()->getString(), "BUY " + TextUtil::getEtcName(1) + " ?");

    // The gems fell meanwhile (another screen paid): YES pays nothing.
    player().setGemCnt(499, true);
    // The balance met the price when the question opened, but 499 is one gem short of 500 when YES
    // is pressed.
    tap(centreInWorld(dialog()->getYesBtn()));
    EXPECT_EQ(storedMoney(), "0,0,499");
    EXPECT_EQ(stored("select DATA from ETCDATATABLE where NAME = 'ETCTHREEARROWPASSIVE'"), "0");

    player().setGemCnt(1000, true);
    // The gems were set on the player directly, not paid through the wallet, so the board has to
    // be told to refresh.
    board->renewLists();
    threeArrow->onUpgradeBtn();
    step(0);
    threeArrow->onUpgradeBtn();   // a second question, opened before the first is answered
    ASSERT_EQ(findAll("YesNoConfirmUi").size(), 2u);
    auto questions = findAll("YesNoConfirmUi");
    // Both taps land on the same point. The first buys the passive, taking 1000 gems to 500; the
    // second must close the remaining question without paying again.
    tapTimes(centreInWorld(static_cast<YesNoConfirmUi*>(questions.back())->getYesBtn()), 2);
    EXPECT_EQ(storedMoney(), "0,0,500");
    EXPECT_TRUE(threeArrow->getIsHave());
    EXPECT_EQ(price(threeArrow), "EQUIPPED");
    EXPECT_EQ(hostCallsWith("\"buy_" + TextUtil::getEtcLogName(1) + "_use_gem_500\""), 1);
    // The second tap of that frame fell on the other question's YES, beneath.
    EXPECT_TRUE(findAll("YesNoConfirmUi").empty());
    EXPECT_EQ(storedMoney(), "0,0,500") << "an owned passive is never sold twice";
    EXPECT_EQ(stored("select DATA from ETCDATATABLE where NAME = 'ETCTHREEARROWPASSIVE'"), "1");
    EXPECT_FALSE(bar(2, 2)->getUpgradeBtn()->isEnabled()) << "700 gems: no longer affordable";
}

}  // namespace
