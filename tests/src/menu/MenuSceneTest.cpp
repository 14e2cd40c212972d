/*
 * Runs a real MenuScene over the fixture's player database and checks what it shows, saves and
 * reports. A test first sets money, best stage, unlocks or a guide, then calls build(), because
 * reveals, the rating prompt and guidance depend on the state the menu finds. It then taps or
 * calls handlers, steps frames so that touches and animations take effect, and reads back nodes,
 * the state dump, recorded audio or the host-call log. The menu manager, the wallet and the bound
 * guide are shared by all the menus of a test.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "MenuScreenFixture.h"
#include "content/tables/LevelDataUtil.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/platform/StateDump.h"
#include "common/core/GameData.h"
#include "menu/BaseList.h"
#include "menu/GetNewWeaponUi.h"
#include "menu/ListBoard.h"
#include "menu/MenuScene.h"
#include "menu/ShowMoneyUi.h"
#include "menu/ShowPlayerPower.h"
#include "menu/StartPopUp.h"
#include "menu/SellItemBar.h"
#include "menu/StoreLayer.h"
#include "common/tutorial/MenuGuide.h"
#include "menu/BuffInfoBar.h"
#include "menu/InfoBar.h"
#include "common/platform/StaticUtils.h"
#include "common/widgets/SortIconLabel.h"
#include "content/userdata/Wallet.h"

namespace {

// Several menus may stand in the scene at once, and findAll() searches them all, so a count or an
// empty result covers earlier menus too.
class MenuSceneTest : public MenuScreenFixture {
protected:
    // Adds a menu without removing an earlier one; a test that wants it alone removes the old one
    // first. step(0) runs one frame without letting animation time pass.
    MenuScene* build() {
        GameData::getInstance()->isShowSplash = false;
        menu = MenuScene::create();
        scene->addChild(menu);
        step(0);
        return menu;
    }
    // Returns the whole dump, not one section. Check HasMember("menu") before indexing when the
    // menu may be gone, since rapidjson asserts on a missing member.
    rapidjson::Document menuSection() {
        rapidjson::Document doc;
        doc.Parse(eng::StateDump::json().c_str());
        return doc;
    }
    // Keeps findAll()'s drawing order, so back() is the reveal on top, the one the player can
    // answer.
    std::vector<GetNewWeaponUi*> reveals() {
        std::vector<GetNewWeaponUi*> all;
        for (eng::Node* node : findAll("GetNewWeaponUi")) all.push_back(static_cast<GetNewWeaponUi*>(node));
        return all;
    }
    // The weapons a best stage unlocks, in list order.
    static std::vector<int> unlockedBy(long long best) {
        std::vector<int> types;
        // Type 0 is left out. The comparison includes equality: type 1 has unlock stage 5, so a
        // best of 5 lists it and a best of 4 does not.
        for (int type = 1; type <= 21; ++type)
            if (LevelDataUtil::getWeaponUnlockWave(type) <= best) types.push_back(type);
        return types;
    }

    // The scene holds the menu, not this pointer. removeFromParent() does not reset it, so build
    // again before using it after a removal.
    MenuScene* menu = nullptr;
};

TEST_F(MenuSceneTest, ABuildFillsTheManagerShowsTheMoneyAndReportsItself) {
    setMoney(1234567, 20, 3);
    build();
    MenuSceneManager* manager = MenuSceneManager::getInstance();
    EXPECT_EQ(manager->menuScene, menu);
    EXPECT_EQ(manager->listBoard, menu->getListBoard());
    EXPECT_EQ(manager->showMoneyUi, menu->getShowMoneyUi());
    EXPECT_EQ(manager->showPlayerPower, menu->getShowPlayerPower());
    EXPECT_EQ(menu->getShowMoneyUi()->shownTexts(), (std::vector<std::string>{"1,234,567", "20", "3"}));
    // The limit applies to the label's box as laid out in its parent; the 0.01 absorbs float
    // rounding.
    EXPECT_LE(menu->getShowMoneyUi()->getLabels()[0]->getBoundingBox().size.width, ShowMoneyUi::kMaxLabelWidth + 0.01f);
    // The quotes are part of the searched text, so a longer name that merely contains these
    // letters is not counted.
    EXPECT_EQ(hostCallsWith("\"MAINSCENE\""), 1);
    EXPECT_EQ(played(eng::AudioEvent::Kind::PlayMusic, "sound/bgm.mp3"), 1);
    // Any of the five themes passes, so the test does not depend on which one was set.
    const int theme = GameData::getInstance()->bgThemeNum;
    EXPECT_TRUE(theme >= 1 && theme <= 5) << theme;

    rapidjson::Document state = menuSection();
    ASSERT_TRUE(state.HasMember("menu"));
    EXPECT_STREQ(state["menu"]["open"].GetString(), "menu");
    EXPECT_STREQ(state["menu"]["money"][0].GetString(), "1,234,567");
    EXPECT_EQ(state["menu"]["selectedStage"].GetInt(), 1);

    // A second menu built while music plays leaves the music alone.
    build();
    // The recording covers both builds, so a count of 1 means the second added none.
    EXPECT_EQ(played(eng::AudioEvent::Kind::PlayMusic, "sound/bgm.mp3"), 1);
}

TEST_F(MenuSceneTest, AGoneMenuAndAGoneStoreAreForgotten) {
    build();
    // Both calls come before any frame runs, so the second one meets a store that has only just
    // been opened.
    menu->onShopBtn();
    menu->onShopBtn();
    ASSERT_EQ(findAll("StoreLayer").size(), 1u) << "two taps on shop open one store";
    MenuSceneManager* manager = MenuSceneManager::getInstance();
    EXPECT_TRUE(manager->isShowStore);
    EXPECT_NE(manager->storeLayer, nullptr);
    // The temporary document lives until the comparison is done, so the string pointer into it
    // stays valid.
    EXPECT_STREQ(menuSection()["menu"]["open"].GetString(), "StoreLayer");
    menu->backStoreLayer();
    // The manager forgets the store at once, while the node may still be sliding out; hence the 40
    // frames, two thirds of a second, before the scene is searched.
    EXPECT_EQ(manager->storeLayer, nullptr);
    EXPECT_FALSE(manager->isShowStore);
    steps(40, 1.0f / 60);
    EXPECT_TRUE(findAll("StoreLayer").empty());

    menu->removeFromParent();
    step(0);
    EXPECT_EQ(manager->menuScene, nullptr);
    EXPECT_EQ(manager->listBoard, nullptr);
    EXPECT_EQ(manager->showMoneyUi, nullptr);
    // A slot left connected would call into a display that no longer exists at the next wallet
    // operation.
    EXPECT_EQ(Wallet::getInstance()->changed.slotCount(), 0u) << "a gone menu's displays still listen";
    EXPECT_FALSE(menuSection().HasMember("menu"));
}

TEST_F(MenuSceneTest, TwoTapsOnStartInOneFrameOpenOnePopUp) {
    build();
    // Both taps are queued before one frame delivers them, so the button has no frame in between
    // in which to change. The single click sound shows that the second tap did not reach the
    // handler.
    tapTimes(centreInWorld(menu->getStartBtn()), 2);
    EXPECT_EQ(findAll("StartPopUp").size(), 1u);
    EXPECT_EQ(effects("sound/click.wav"), 1);
}

TEST_F(MenuSceneTest, RevealsQueueOnePerNewlyUnlockedWeaponInListOrder) {
    const long long best = 30;
    const std::vector<int> expected = unlockedBy(best);
    // With fewer than two weapons the test would say nothing about order or about one reveal
    // waiting for another.
    ASSERT_GE(expected.size(), 2u);
    player().setMaxStage(best, true);
    build();
    std::vector<int> revealed;
    for (size_t i = 0; i < expected.size(); ++i) {
        // Fetched anew each round, because the reveal answered in the round before has left the
        // scene.
        std::vector<GetNewWeaponUi*> open = reveals();
        ASSERT_FALSE(open.empty()) << "reveal " << i;
        GetNewWeaponUi* top = open.back();
        // Read before OK is pressed, while the node is certain to exist.
        revealed.push_back(top->getWeaponType());
        // Unlocked and saved one at a time: the ones not yet revealed are still locked.
        for (size_t j = i + 1; j < expected.size(); ++j)
            EXPECT_EQ(weapons().getWeaponData(expected[j])->unlock.getData(), 0) << expected[j];
        step(0);
        EXPECT_TRUE(menu->getListBoard()->getList(top->getCategory())->getHaveNew()) << "its bar shows it new";
        // 110 frames are about 1.8 seconds; the 30 after OK give this reveal half a second to
        // close and the next one time to open.
        steps(110, 1.0f / 60);      // until OK has appeared
        top->onOkBtn();
        steps(30, 1.0f / 60);
    }
    EXPECT_EQ(revealed, expected);
    EXPECT_TRUE(reveals().empty());
    // The extra sprite is a weapon the fan shows without a reveal.
    EXPECT_EQ(menu->getShowPlayerPower()->getWeaponSprVec().size(), expected.size() + 1) << "the fan shows them";
    // Nothing left to reveal at the next visit.
    build();
    EXPECT_TRUE(reveals().empty());
}

// A best stage equal to a weapon's unlock stage has reached it: best 5 reveals the fire shuriken.
TEST_F(MenuSceneTest, ABestEqualToAWeaponsUnlockStageRevealsIt) {
    const int fireShuriken = 1;
    const long long best = LevelDataUtil::getWeaponUnlockWave(fireShuriken);
    // Pins the table value: if the unlock stage moves, the test stops here instead of passing with
    // another boundary.
    ASSERT_EQ(best, 5);
    player().setMaxStage(best, true);
    build();
    std::vector<int> revealed;
    // There are 21 types to reveal, so the limit of 22 ends the loop even if a reveal keeps coming
    // back; the list comparison below then fails.
    for (std::vector<GetNewWeaponUi*> open = reveals(); !open.empty() && revealed.size() < 22; open = reveals()) {
        revealed.push_back(open.back()->getWeaponType());
        steps(110, 1.0f / 60);
        open.back()->onOkBtn();
        steps(30, 1.0f / 60);
    }
    EXPECT_EQ(revealed, unlockedBy(best));
    EXPECT_NE(std::find(revealed.begin(), revealed.end(), fireShuriken), revealed.end());
    EXPECT_EQ(weapons().getWeaponData(fireShuriken)->unlock.getData(), 1);
}

TEST_F(MenuSceneTest, TheRatingPromptShowsOnceAtBestTwenty) {
    // With these weapons unlocked beforehand no reveal is due, and the prompt is the only thing
    // that can open.
    for (int type : unlockedBy(20)) weapons().getWeaponData(type)->setUnLock(1);
    player().setMaxStage(19, true);
    build();
    EXPECT_EQ(dialog(), nullptr);
    // One below the threshold showed nothing; the same player at exactly 20 gets the prompt from
    // the next menu, not from the one already standing.
    player().setMaxStage(20, true);
    build();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getNameLabel()->getString(), "Rate Us ?");
    EXPECT_TRUE(eng::SettingsStore::shared().getBool("rateUs", false)) << "saved before it shows";
    tap(centreInWorld(dialog()->getYesBtn()));
    EXPECT_EQ(hostCallsWith("\"goUrlLink\""), 1) << "the store page opens";
    build();
    // dialog() searches all three menus, so null also proves that the answered prompt has closed.
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(MenuSceneTest, AnEditedHugeLevelCountsAsAMillionInThePowerTotals) {
    // The level is far above kMaxCountedLevel, so the total has to stop at that cap; weapon 11
    // stays below it and is summed in full.
    weapons().getWeaponData(0)->setLevel(1000000000);
    weapons().getWeaponData(11)->setUnLock(1);
    weapons().getWeaponData(11)->setLevel(3);
    build();
    long long total = 0;
    // Entry i is the price of going from level i to i + 1, so a weapon at level n has cost entries
    // 0 to n - 1. Level 3 adds up entries 0, 1 and 2, as for the knife below.
    for (long long i = 0; i < WeaponDataManager::kMaxCountedLevel; ++i) total += LevelDataUtil::getWeaponUpgradeFragCnt(0, i);
    EXPECT_EQ(weapons().getTotalUpgradeShurikenFragCnt(), total);
    EXPECT_EQ(menu->getShowPlayerPower()->getShurikenLabel()->getLabel()->getString(),
              StaticUtils::numCovertDotString(total));
    // The cap belongs to the sum alone; the weapon keeps the level it was given.
    EXPECT_EQ(weapons().getWeaponData(0)->level.getData(), 1000000000) << "nothing written back";
    const long long knives = LevelDataUtil::getWeaponUpgradeFragCnt(11, 0) + LevelDataUtil::getWeaponUpgradeFragCnt(11, 1) +
                             LevelDataUtil::getWeaponUpgradeFragCnt(11, 2);
    EXPECT_EQ(weapons().getTotalUpgradeKnifeFragCnt(), knives);
}

// The displays hear of every stored wallet operation: the money always, the power totals and the
// lists when goods changed (one list's buttons for its goods, every bar for a reset). A store's
// currencies leave the lists and the power as they were: the lists lie under the store until it
// closes, and no weapon changed.
TEST_F(MenuSceneTest, TheMoneyPowerAndListsFollowTheWallet) {
    // No fragments, so the first bar's upgrade starts out of reach and any later change of its
    // button comes from a commit.
    setMoney(0, 0, 50);
    build();
    Wallet& wallet = *Wallet::getInstance();
    InfoBar* normal = menu->getListBoard()->getList(0)->getBars().front();
    // Reads the label at each call, so one lambda serves before and after a commit.
    const auto power = [this] { return menu->getShowPlayerPower()->getShurikenLabel()->getLabel()->getString(); };
    ASSERT_FALSE(normal->getUpgradeBtn()->isEnabled());

    // Without a WalletNews argument the commit tells the displays only that the money changed. The
    // 5 fragments would pay for an upgrade, yet the button stays as it was.
    ASSERT_TRUE(wallet.commit("fragments", {[this] { player().sumShurikenFragCnt(5, false); }}));
    EXPECT_EQ(menu->getShowMoneyUi()->shownTexts(), (std::vector<std::string>{"5", "0", "50"}));
    EXPECT_FALSE(normal->getUpgradeBtn()->isEnabled()) << "a store purchase renews the money alone";

    WalletNews upgrade;
    // Naming the category makes that list look at its buttons again. The 5 fragments are still
    // there, as this operation sets the level without spending, so the button comes on.
    upgrade.listCategory = 0;
    ASSERT_TRUE(wallet.commit("an upgrade", {[this] { weapons().getWeaponData(0)->setLevel(1); }}, upgrade));
    EXPECT_TRUE(normal->getUpgradeBtn()->isEnabled());
    EXPECT_EQ(power(), StaticUtils::numCovertDotString(LevelDataUtil::getWeaponUpgradeFragCnt(0, 0)));

    WalletNews reset;
    // With everyWeapon the bars themselves are renewed, level text included, which a category
    // alone is not checked for here.
    reset.everyWeapon = true;
    ASSERT_TRUE(wallet.commit("a reset", {[this] { weapons().getWeaponData(0)->setLevel(0); }}, reset));
    EXPECT_EQ(normal->getLevelLabel()->getString(), "LV.0");
    EXPECT_EQ(power(), "0");
}

// The store's and the passives' questions and the store's flash cover the whole menu: the menu scene
// takes what its screens ask to show over it.
TEST_F(MenuSceneTest, TheBarsQuestionsAndTheStoresFlashGoOnTheMenu) {
    setMoney(0, 0, 1000);
    build();
    menu->onShopBtn();
    // Lets the store finish sliding in; the tap below is aimed at the place where the button is
    // then.
    steps(40, 1.0f / 60);
    StoreLayer* store = MenuSceneManager::getInstance()->storeLayer;
    ASSERT_NE(store, nullptr);
    tap(centreInWorld(store->getBars().front()->getBuyBtn()));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getParent(), menu);
    tap(centreInWorld(dialog()->getYesBtn()));
    // The first bar's purchase takes 100 of the 1000 gems.
    EXPECT_EQ(player().gemCnt.getData(), 900);
    bool flashOnMenu = false;
    // The flash is recognised by its z-order alone, so this number must match the one the menu
    // gives it.
    for (eng::Node* child : menu->getChildren()) flashOnMenu |= child->getLocalZOrder() == 90909090;
    EXPECT_TRUE(flashOnMenu);

    // The lists lie under the store, so it has to be gone before a tap can reach a bar in them.
    store->onBackBtn();
    steps(40, 1.0f / 60);
    menu->getListBoard()->onTypeBtn(2);
    auto* passive = static_cast<BuffInfoBar*>(menu->getListBoard()->getList(2)->getBars().at(1));
    tap(centreInWorld(passive->getUpgradeBtn()));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getParent(), menu);
}

// A guide for a new player: each step is on screen from its start until the menu ends it.
class NewPlayerGuide : public MenuGuide {
public:
    // Reads nothing, so the flags a test sets before build() stand; that is how a test starts in
    // the middle of the guidance.
    void loadData() override {}
    bool getIsPlayingBuyWeapon() override { return buyDone; }
    bool getNowPlayingBuyWeapon() override { return buyOn; }
    void startPlayingBuyWeapon(eng::Node*, int zOrder, Callback ended) override { start(buyOn, buyDone, zOrder, ended); }
    void endPlayingBuyWeapon() override { end(buyOn); }
    bool getIsPlayingGameStart() override { return startDone; }
    bool getNowPlayingGameStart() override { return startOn; }
    void startPlayingGameStart(eng::Node*, int zOrder, Callback ended) override { start(startOn, startDone, zOrder, ended); }
    void endPlayingGameStart() override { end(startOn); }
    bool getIsStageSelectAndStart() override { return selectDone; }
    bool getNowSelectAndStart() override { return selectOn; }
    void startStageSelectAndStart(eng::Node*, int zOrder, Callback ended) override {
        start(selectOn, selectDone, zOrder, ended);
    }
    void endStageSelectAndStart() override { end(selectOn); }

    // A step's Done flag rises when it starts and stays up; its On flag falls when it ends. Done
    // with On means the step is on screen, Done without On that it is over.
    bool buyDone = false, buyOn = false, startDone = false, startOn = false, selectDone = false, selectOn = false;
    // One entry for each started step, in starting order.
    std::vector<int> zOrders;

private:
    // Shared by the three steps, which also share one pending callback: a step started while
    // another is on would replace that one's callback.
    void start(bool& on, bool& done, int zOrder, Callback ended) {
        on = done = true;
        zOrders.push_back(zOrder);
        pending = std::move(ended);
    }
    // The flag falls first, so the callback sees the step as ended. The callback is moved to a
    // local before the call because it may start the next step, which stores a new one in
    // `pending`; clearing `pending` afterwards would lose it.
    void end(bool& on) {
        on = false;
        Callback call = std::move(pending);
        if (call) call();
    }
    Callback pending;
};

TEST_F(MenuSceneTest, ANewPlayerIsGuidedFromTheUpgradeToTheStartAndTheStageSelect) {
    NewPlayerGuide guide;
    // Takes the place of the fixture's finished guide, and must do so before build(), where the
    // first step starts.
    MenuGuide::bind(&guide);
    build();
    EXPECT_TRUE(guide.buyOn);
    EXPECT_FALSE(menu->getShopBtn()->isEnabled());
    EXPECT_FALSE(menu->getStartBtn()->isEnabled());
    EXPECT_FALSE(menu->getSettingBtn()->isEnabled());
    EXPECT_FALSE(menu->getListBoard()->getResetBtn()->isEnabled());
    InfoBar* normal = menu->getListBoard()->getList(0)->getBars().front();
    ASSERT_TRUE(normal->getUpgradeBtn()->isEnabled()) << "the upgrade stays usable";

    tap(centreInWorld(normal->getUpgradeBtn()));
    EXPECT_FALSE(guide.buyOn);
    // Ending the upgrade step ran its callback, and that started this one within the same tap.
    EXPECT_TRUE(guide.startOn) << "the start step follows";
    EXPECT_TRUE(menu->getStartBtn()->isEnabled());
    EXPECT_FALSE(menu->getShopBtn()->isEnabled());
    EXPECT_FALSE(menu->getListBoard()->getTypeBtn(1)->isEnabled());

    tap(centreInWorld(menu->getStartBtn()));
    EXPECT_FALSE(guide.startOn);
    EXPECT_TRUE(menu->getShopBtn()->isEnabled());
    EXPECT_TRUE(menu->getListBoard()->getTypeBtn(1)->isEnabled());
    // One tap on start ends its step, gives the other buttons back, opens the pop-up and begins
    // the third step on it.
    EXPECT_TRUE(guide.selectOn);
    auto popUps = findAll("StartPopUp");
    ASSERT_EQ(popUps.size(), 1u);
    auto* popUp = static_cast<StartPopUp*>(popUps.front());
    EXPECT_FALSE(popUp->getXBtn()->isEnabled()) << "the pop-up must be used, not closed";
    popUp->onStartBtn();
    EXPECT_FALSE(guide.selectOn);
    // The two steps on the menu share one height; the third must stand above the pop-up and gets a
    // higher one.
    EXPECT_EQ(guide.zOrders, (std::vector<int>{1111, 1111, 4400}));
    // The guide is a local object, so the binding is dropped before it goes out of scope.
    MenuGuide::bind(nullptr);
}

// A best of 20 with the guidance unfinished (a lost settings file): the rating prompt waits for a menu
// with no step left, or the step's caption would stand over it and its controls under it.
TEST_F(MenuSceneTest, TheRatingPromptWaitsUntilTheMenuGuidanceIsDone) {
    for (int type : unlockedBy(20)) weapons().getWeaponData(type)->setUnLock(1);
    player().setMaxStage(20, true);
    NewPlayerGuide guide;
    // The guidance resumes at the start step, which is on screen when the prompt would be due.
    guide.buyDone = true;
    MenuGuide::bind(&guide);
    build();
    EXPECT_TRUE(guide.startOn);
    EXPECT_EQ(dialog(), nullptr);
    // Saving the flag now would use up the one showing before the player had seen it.
    EXPECT_FALSE(eng::SettingsStore::shared().getBool("rateUs", false)) << "still to come";

    // The start pressed: its step ends, the stage-select step is on, and the prompt still waits.
    tap(centreInWorld(menu->getStartBtn()));
    EXPECT_TRUE(guide.selectOn);
    EXPECT_TRUE(findAll("YesNoConfirmUi").empty());

    // The next menu, every step done.
    guide.selectOn = false;
    menu->removeFromParent();
    build();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getNameLabel()->getString(), "Rate Us ?");
    MenuGuide::bind(nullptr);
}

}  // namespace
