/*
 * Checks the store that sells shuriken and knife fragments for gems: what each offer holds and
 * costs, where its bar stands, and how a purchase runs from the tap through the question to the
 * payment. The purchase tests set the balances, open the store in the fixture's scene, tap a buy
 * button and answer the dialog. They then compare the stored balances with those in memory and
 * count sounds and host calls. Opening the store also registers it with the MenuSceneManager
 * singleton, whose shown flag decides whether the back button works.
 */
#include <gtest/gtest.h>

#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "MenuScreenFixture.h"
#include "menu/SellItemBar.h"
#include "menu/StoreLayer.h"

namespace {

class StoreLayerTest : public MenuScreenFixture {
protected:
    // The store as the menu shows it: built, in the scene, slid into view.
    StoreLayer* openStore() {
        StoreLayer* store = StoreLayer::create();
        scene->addChild(store, 99999);
        MenuSceneManager::getInstance()->storeLayer = store;
        MenuSceneManager::getInstance()->isShowStore = true;
        step(0);
        return store;
    }
    // Gives null when the store lists no bar of that type; the callers pass types from 4 to 9,
    // which it does list.
    SellItemBar* bar(StoreLayer* store, int type) {
        for (SellItemBar* b : store->getBars())
            if (b->getType() == type) return b;
        return nullptr;
    }
    void buy(SellItemBar* item, int taps = 1) {
        // Lets the sound throttle window run out first, so purchases made one after another do not
        // fall into the same window.
        step(SoundManager::kThrottleWindow);
        tapTimes(centreInWorld(item->getBuyBtn()), taps);
    }
};

TEST_F(StoreLayerTest, OffersGrowWithTheHighestStageAndCostTheirGems) {
    struct Case {
        long long maxStage;
        int type;
        long long amount;
        float price;
        const char* name;
        const char* log;
    };
    // Stage sum: 50 plus stage / 10 + 1 for every stage reached (10 stages: 50 + 9 × 1 + 2 = 61).
    const Case cases[] = {
        {0, 4, 500, 100, "500 SHURIKEN", "shuriken1"},   {0, 5, 3000, 500, "3,000 SHURIKEN", "shuriken2"},
        {0, 6, 6500, 1000, "6,500 SHURIKEN", "shuriken3"}, {0, 7, 500, 100, "500 KNIFE", "knife1"},
        {0, 8, 3000, 500, "3,000 KNIFE", "knife2"},       {0, 9, 6500, 1000, "6,500 KNIFE", "knife3"},
        {10, 4, 610, 100, "610 SHURIKEN", "shuriken1"},   {10, 9, 7930, 1000, "7,930 KNIFE", "knife3"},
        {5010, 7, 12580610, 100, "12,580,610 KNIFE", "knife1"},
        // Only an edited save holds a best past the final block; it counts as the final block (and the
        // sum does not walk a hundred billion stages).
        {99999999999, 7, 12580610, 100, "12,580,610 KNIFE", "knife1"},
    };
    for (const Case& c : cases) {
        player().setMaxStage(c.maxStage, false);
        SellItemBar* offer = SellItemBar::create(c.type);
        // create() answers null for a type it does not know, so the test stops here before the
        // offer is read.
        ASSERT_NE(offer, nullptr);
        // The amount is the stage sum times 10, 60 or 130 for the three sizes. At stage 10 the sum
        // is 61, which gives 61 × 10 = 610 for type 4 and 61 × 130 = 7,930 for type 9. The price
        // stays the same at any stage.
        EXPECT_EQ(offer->getAmount(), c.amount) << c.type << " at " << c.maxStage;
        EXPECT_EQ(offer->getPrice(), c.price) << c.type;
        EXPECT_EQ(offer->getPayType(), SellItemBar::kPayGem);
        EXPECT_EQ(offer->getOfferName(), c.name);
        EXPECT_EQ(offer->getLogName(), c.log);
    }
    // Types 4 to 6 are shuriken and 7 to 9 are knives; the neighbours on both sides, 3 and 10,
    // give no bar.
    EXPECT_EQ(SellItemBar::create(3), nullptr);
    EXPECT_EQ(SellItemBar::create(10), nullptr);
}

TEST_F(StoreLayerTest, TheStoreListsBothSectionsInOrderAndStartsScrolledToTheTop) {
    StoreLayer* store = openStore();
    // An assertion rather than an expectation, because the loop below indexes six bars.
    ASSERT_EQ(store->getBars().size(), 6u);
    // Content 1.45 screens high; each section: ribbon 100 below the cursor, bars 214 apart.
    const float top = 2208 * 1.45f;
    // Inside a section the steps are 214. From the third bar to the fourth it is 1293 - 873 = 420,
    // which leaves room for the second section's ribbon.
    const float ys[] = {top - 445, top - 659, top - 873, top - 1293, top - 1507, top - 1721};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(store->getBars()[i]->getType(), 4 + i);
        EXPECT_FLOAT_EQ(store->getBars()[i]->getPositionY(), ys[i]) << i;
        EXPECT_FLOAT_EQ(store->getBars()[i]->getPositionX(), 621);
    }
    // The content is 3201.6 high in a view of 2208, so an offset of -993.6 lowers it until its top
    // edge meets the top of the view. An offset of 0 would show the bottom of the list.
    EXPECT_FLOAT_EQ(store->getScrollView()->getContentOffset().y, 2208 - top);
    EXPECT_EQ(store->getBackBtn()->getPosition(), eng::Vec2(621 - 380, 185));
    // Every offer is on screen at the top of the list.
    for (SellItemBar* b : store->getBars()) {
        // The world box includes the scroll offset, so this tests what the player sees and not the
        // place inside the content.
        eng::Rect box = b->getBuyBtn()->getWorldBoundingBox();
        EXPECT_GT(box.minY(), 300) << b->getType();
        EXPECT_LT(box.maxY(), 2208) << b->getType();
    }
}

TEST_F(StoreLayerTest, EachOfferTakesItsPriceAndGivesItsFragmentsInOneSaveOrRefusesWhenShort) {
    struct Case {
        int type;
        long long gems;
        bool paid;
        const char* storedAfter;   // shuriken, knife, gems
    };
    const Case cases[] = {
        {4, 100, true, "500,0,0"},   {5, 500, true, "3000,0,0"},   {6, 1000, true, "6500,0,0"},
        {7, 150, true, "0,500,50"},  {8, 500, true, "0,3000,0"},   {9, 1000, true, "0,6500,0"},
        {4, 99, false, "0,0,99"},    {6, 999, false, "0,0,999"},   {8, 0, false, "0,0,0"},
    };
    for (const Case& c : cases) {
        setMoney(0, 0, c.gems);
        StoreLayer* store = openStore();
        SellItemBar* offer = bar(store, c.type);
        // The effect count keeps growing across the cases, so each case compares with the number
        // it started from.
        const int buySounds = effects("sound/buy.wav");
        buy(offer);
        if (!c.paid) {
            EXPECT_EQ(dialog(), nullptr) << c.type << ": no question when short";
            EXPECT_TRUE(anyLabelReads("NEED MORE...")) << c.type;
        } else {
            ASSERT_NE(dialog(), nullptr) << c.type;
            EXPECT_EQ(dialog()->getNameLabel()->getString(), "BUY " + offer->getOfferName() + " ?");
            // Opening the question must not touch the balances; the gems leave and the fragments
            // arrive only with YES.
            EXPECT_EQ(storedMoney(), std::string("0,0,") + std::to_string(c.gems)) << "nothing before YES";
            tap(centreInWorld(dialog()->getYesBtn()));
            EXPECT_EQ(effects("sound/buy.wav"), buySounds + 1) << c.type;
            EXPECT_EQ(hostCallsWith("\"buy_" + offer->getLogName() + "_use_gem_" +
                                    std::to_string(static_cast<int>(offer->getPrice())) + "\""),
                      1)
                << c.type;
            // Without this, host calls of earlier purchases would still be searched in the later
            // cases.
            clearHostCalls();
        }
        EXPECT_EQ(storedMoney(), c.storedAfter) << c.type;
        // Builds the same "shuriken,knife,gems" text from memory, so one expected string serves
        // both places. A payment that reached only one of them fails one of the two checks.
        EXPECT_EQ(std::to_string(player().shurikenFragCnt.getData()) + "," +
                      std::to_string(player().knifeFragCnt.getData()) + "," + std::to_string(player().gemCnt.getData()),
                  c.storedAfter)
            << c.type << ": memory agrees with the file";
        // The next case opens a store of its own, so this one must leave the scene first. The
        // offer belongs to it and is not used after this line.
        store->removeFromParent();
        step(1);   // the notices and flashes finish
    }
}

TEST_F(StoreLayerTest, NoPaysNothingAndYesChecksTheGemsAgain) {
    setMoney(0, 0, 100);
    StoreLayer* store = openStore();
    buy(bar(store, 4));
    tap(centreInWorld(dialog()->getNoBtn()));
    EXPECT_EQ(storedMoney(), "0,0,100");
    EXPECT_EQ(dialog(), nullptr);

    // The gems go elsewhere while the question is open: YES then refuses.
    buy(bar(store, 4));
    ASSERT_NE(dialog(), nullptr);
    // 60 gems are less than the price of 100, though the question was opened with enough. The
    // payment must therefore look at the balance again and not rely on the check made at the first
    // tap.
    player().setGemCnt(60, true);
    tap(centreInWorld(dialog()->getYesBtn()));
    EXPECT_EQ(storedMoney(), "0,0,60");
    EXPECT_EQ(player().shurikenFragCnt.getData(), 0);
    EXPECT_TRUE(anyLabelReads("NEED MORE..."));
    // A refused purchase must not be logged as one; the short text matches the log name of every
    // offer.
    EXPECT_EQ(hostCallsWith("buy_"), 0);
}

TEST_F(StoreLayerTest, DoubleTapsInOneFrameOpenOneQuestionAndPayOnce) {
    setMoney(0, 0, 300);
    StoreLayer* store = openStore();
    buy(bar(store, 7), 2);
    EXPECT_EQ(findAll("YesNoConfirmUi").size(), 1u);
    tapTimes(centreInWorld(dialog()->getYesBtn()), 2);
    // 300 gems would cover a second payment, so 200 left and 500 knives prove that only one was
    // made.
    EXPECT_EQ(storedMoney(), "0,500,200");
    EXPECT_EQ(hostCallsWith("buy_knife1_use_gem_100"), 1);
    EXPECT_EQ(dialog(), nullptr) << "the second tap opens no question on the offer beneath YES";
}

TEST_F(StoreLayerTest, APaymentTheDatabaseRefusesChangesNothing) {
    setMoney(0, 0, 500);
    StoreLayer* store = openStore();
    buy(bar(store, 5));
    {
        // Holds the database against writing while YES is tapped, so the payment cannot be stored.
        // The block ends the lock before the balances are read back.
        WriteLock lock(dbPath());
        tap(centreInWorld(dialog()->getYesBtn()));
    }
    EXPECT_EQ(storedMoney(), "0,0,500");
    // Memory has to keep the old balances too; otherwise the player would see fragments that are
    // gone after a restart.
    EXPECT_EQ(player().gemCnt.getData(), 500);
    EXPECT_EQ(player().shurikenFragCnt.getData(), 0);
    EXPECT_TRUE(anyLabelReads("NOT SAVED"));
    EXPECT_EQ(effects("sound/buy.wav"), 0);
    EXPECT_EQ(hostCallsWith("buy_"), 0);
}

TEST_F(StoreLayerTest, BackWorksOnlyWhileTheStoreIsShownAndAGoneStoreIsForgotten) {
    StoreLayer* store = openStore();
    int backs = 0;
    store->setBackFunc([&] { ++backs; });
    // Only the flag changes while the button stays in place, so the tap reaches it and the flag
    // alone holds the callback back.
    MenuSceneManager::getInstance()->isShowStore = false;
    tap(centreInWorld(store->getBackBtn()));
    EXPECT_EQ(backs, 0);
    MenuSceneManager::getInstance()->isShowStore = true;
    step(SoundManager::kThrottleWindow);
    tap(centreInWorld(store->getBackBtn()));
    EXPECT_EQ(backs, 1);

    store->renew();
    // Six and not twelve: after a renewal the list must not hold old bars beside new ones.
    EXPECT_EQ(store->getBars().size(), 6u);
    step(SoundManager::kThrottleWindow);
    tap(centreInWorld(store->getBackBtn()));
    EXPECT_EQ(backs, 2) << "renew keeps the back function";

    store->removeFromParent();
    step(0);
    // The manager holds a plain pointer to the store, so it has to be cleared when the store goes,
    // or later code would reach a destroyed node.
    EXPECT_EQ(MenuSceneManager::getInstance()->storeLayer, nullptr);
    EXPECT_FALSE(MenuSceneManager::getInstance()->isShowStore);
}

}  // namespace
