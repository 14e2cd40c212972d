#include <gtest/gtest.h>

#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/ScrollView.h"
#include "NodeFixture.h"

using namespace eng;

class MenuTest : public NodeFixture {
protected:
    // A 100 × 60 button centred at `at` in a menu at the origin; counts its calls in `calls`.
    MenuItemImage* button(Vec2 at, int& calls, int z = 0, Menu** menuOut = nullptr) {
        auto* item = MenuItemImage::create(picture("btn.png", 100, 60), picture("btn_s.png", 100, 60, {0, 255, 0, 255}),
                                           [&calls] { ++calls; });
        item->setPosition(at);
        Menu* menu = Menu::createWithArray({item});
        menu->setPosition(0, 0);
        scene->addChild(menu, z);
        if (menuOut) *menuOut = menu;
        return item;
    }
    int calls = 0;
};

TEST_F(MenuTest, ReleasingInsideCallsOnceAndReleasingOutsideDoesNothing) {
    MenuItemImage* item = button({200, 200}, calls);
    tap({210, 190});
    EXPECT_EQ(calls, 1);

    down({200, 200});
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(item->shownImage(), "btn_s.png");
    move({400, 400});
    EXPECT_FALSE(item->isSelected());
    up({400, 400});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(item->shownImage(), "btn.png");

    down({200, 200});
    up({600, 600});                 // lifted elsewhere with no move in between
    EXPECT_EQ(calls, 1);

    down({200, 200});
    move({400, 400});
    move({220, 210});               // slid off and back: it counts again
    up({220, 210});
    EXPECT_EQ(calls, 2);

    tap({260, 200});                // just past its right edge
    EXPECT_EQ(calls, 2);
}

TEST_F(MenuTest, ADisabledButtonNeverCallsAndShowsItsDisabledPicture) {
    Menu* menu = nullptr;
    MenuItemImage* item = button({200, 200}, calls, 0, &menu);
    item->setDisabledImage(picture("btn_d.png", 100, 60, {90, 90, 90, 255}));
    item->setEnabled(false);
    tap({200, 200});
    down({200, 200});
    item->setEnabled(true);         // enabled mid-touch: the touch began on nothing
    up({200, 200});
    EXPECT_EQ(calls, 0);
    item->setEnabled(false);
    EXPECT_EQ(item->shownImage(), "btn_d.png");
    NodeDescription d;
    item->describe(d);
    EXPECT_TRUE(d.isButton);
    EXPECT_EQ(d.enabled, false);
    EXPECT_EQ(d.picture, "btn.png");

    item->setEnabled(true);
    menu->setEnabled(false);
    tap({200, 200});
    EXPECT_EQ(calls, 0);
    menu->setEnabled(true);
    menu->setVisible(false);
    tap({200, 200});
    EXPECT_EQ(calls, 0);
    menu->setVisible(true);
    tap({200, 200});
    EXPECT_EQ(calls, 1);
}

TEST_F(MenuTest, ASwallowingMenuAboveHidesTheOneBelow) {
    int lower = 0, upper = 0;
    Menu* top = nullptr;
    button({200, 200}, lower, 0);
    button({220, 200}, upper, 1, &top);         // overlaps most of the lower button
    tap({210, 200});
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 0);
    tap({155, 200});                            // only on the lower one: the upper menu lets it through
    EXPECT_EQ(lower, 1);
    top->setSwallowTouches(false);
    tap({210, 200});                            // both claim it now
    EXPECT_EQ(upper, 2);
    EXPECT_EQ(lower, 2);
}

TEST_F(MenuTest, ButtonsScaledToNothingOrClippedAwayCannotBePressed) {
    MenuItemImage* item = button({200, 200}, calls);
    item->setScale(0);
    tap({200, 200});
    EXPECT_EQ(calls, 0);
    item->setScale(1);

    // A list whose view shows y 0-100; the button at y 200 is scrolled out of sight.
    ScrollView* view = ScrollView::create({400, 100});
    view->setTouchEnabled(false);
    scene->addChild(view);
    int listed = 0;
    auto* inList = MenuItemImage::create("btn.png", "", [&listed] { ++listed; });
    inList->setPosition(200, 200);
    Menu* menu = Menu::createWithArray({inList});
    menu->setPosition(0, 0);
    view->getContainer()->addChild(menu);
    tap({200, 200});
    EXPECT_EQ(listed, 0);
    view->setContentOffset({0, -150});          // scrolled into the view
    tap({200, 50});
    EXPECT_EQ(listed, 1);
}

TEST_F(MenuTest, ColourAndOpacityCascadeToItemsAndTheirCaptions) {
    MenuItemImage* item = button({200, 200}, calls);
    Label* caption = Label::createWithTTF("YES", kNotoSans, 40);
    item->addChild(caption);
    Menu* menu = static_cast<Menu*>(item->getParent());
    menu->setColor({247, 248, 250});
    menu->setOpacity(128);
    EXPECT_EQ(item->getDisplayedColor(), (Color3B{247, 248, 250}));
    EXPECT_EQ(caption->getDisplayedOpacity(), 128);
    EXPECT_EQ(caption->getDisplayedColor(), (Color3B{247, 248, 250}));
}

TEST_F(MenuTest, ACallbackMayRemoveItsOwnMenu) {
    Menu* menu = nullptr;
    MenuItemImage* item = button({200, 200}, calls, 0, &menu);
    item->setCallback([&] { ++calls; menu->removeFromParent(); });
    tap({200, 200});
    EXPECT_EQ(calls, 1);
    tap({200, 200});
    EXPECT_EQ(calls, 1);
}

TEST_F(MenuTest, AMenuTakenAwayMidTouchDropsThePressAndWorksWhenItComesBack) {
    Menu* menu = nullptr;
    MenuItemImage* item = button({200, 200}, calls, 0, &menu);
    RefPtr<Menu> keep(menu);
    struct { const char* name; bool cleanup; } removals[] = {{"with cleanup", true}, {"without cleanup", false}};
    for (auto r : removals) {
        down({200, 200});
        ASSERT_TRUE(item->isSelected()) << r.name;
        menu->removeFromParent(r.cleanup);
        EXPECT_FALSE(item->isSelected()) << r.name;
        up({200, 200});
        EXPECT_EQ(calls, 0) << r.name;      // a press on a menu that left the screen never fires
        scene->addChild(menu);
        tap({200, 200});
        EXPECT_EQ(calls, 1) << r.name;
        calls = 0;
    }
}

TEST_F(MenuTest, EnteringKeepsListenersOthersPutOnTheMenu) {
    Menu* menu = Menu::create();
    int began = 0;
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [&began](Touch&) { ++began; return false; };
    touches().addListener(listener, menu);
    scene->addChild(menu);
    tap({10, 10});
    EXPECT_EQ(began, 1);
}

// The window lost a release: the next press must not fire the button still held, nor find the menu
// stuck on that old press.
TEST_F(MenuTest, APressAfterALostReleaseDropsTheOldButtonAndTakesTheNewOne) {
    int otherCalls = 0;
    MenuItemImage* held = button({200, 200}, calls);
    MenuItemImage* other = button({200, 400}, otherCalls);
    down({200, 200});
    ASSERT_TRUE(held->isSelected());
    down({200, 400});                       // no release in between
    EXPECT_FALSE(held->isSelected());
    EXPECT_TRUE(other->isSelected());
    up({200, 400});
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(otherCalls, 1);

    down({200, 200});
    down({200, 200});                       // the same button again
    up({200, 200});
    EXPECT_EQ(calls, 1);
}
