/*
 * Checks how a menu inside a scrolling screen tells a press from a scroll, and how its factories
 * arrange their buttons. Each touch test queues a whole gesture on one button, lets a single frame
 * deliver it, then reads the press counter and the count of touches that reached the screen
 * beneath. The factory test builds menus in several ways and expects the same order, settings and
 * empty selection from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/MenuItemImage.h"
#include "common/widgets/ScrollMenu.h"
#include "WidgetFixture.h"

namespace {

class ScrollMenuTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // A wide button, so that every path below stays on it and only the distance decides.
        button = eng::MenuItemImage::create("texture/share/yesno/btn_normal.png", "texture/share/yesno/btn_normal_s.png",
                                            [this] { ++presses; });
        button->setPosition(start);
        menu = ScrollMenu::create(button, nullptr);
        // With the menu at the origin the button's position is also its place on the screen, so a
        // touch at start lands on it.
        menu->setPosition(0, 0);
        scene->addChild(menu);
        step(0);
    }

    // Offsets are measured from the start point, not from the previous move: {10, 0} then {20, 0}
    // ends 20 units right, not 30.
    void drag(const std::vector<eng::Vec2>& moves, eng::Vec2 end) {
        auto& touches = eng::Director::shared().touchDispatcher();
        touches.queueBegan(start);
        for (eng::Vec2 offset : moves) touches.queueMoved(start + offset);
        touches.queueEnded(start + end);
        step(0);
    }

    const eng::Vec2 start{621, 1104};
    eng::MenuItemImage* button = nullptr;
    ScrollMenu* menu = nullptr;
    int presses = 0;
};

TEST_F(ScrollMenuTest, ATouchThatStraysPastThirtyUnitsIsAScrollEvenIfItComesBack) {
    struct Case {
        std::string name;
        std::vector<eng::Vec2> moves;
        eng::Vec2 end;
        bool fires;
    };
    // The limit holds for each axis on its own and 30 itself still counts as a tap. The diagonal
    // case is about 42 units away from the start and yet fires, while 31 on a single axis does
    // not, even when the finger returns.
    const std::vector<Case> cases = {
        {"still tap", {}, {0, 0}, true},
        {"exactly 30 right and lifted there", {{30, 0}}, {30, 0}, true},
        {"exactly 30 down and back", {{0, -30}, {0, 0}}, {0, 0}, true},
        {"30 on both axes", {{-30, 30}}, {-30, 30}, true},
        {"31 right and back", {{31, 0}, {0, 0}}, {0, 0}, false},
        {"31 up and back", {{0, 31}, {0, 0}}, {0, 0}, false},
        {"31 left and back", {{-31, 0}, {0, 0}}, {0, 0}, false},
        {"lifted 31 away without a move", {}, {0, 31}, false},
        {"lifted 31 away after small moves", {{10, 0}, {20, 0}}, {31, 0}, false},
    };
    for (const Case& c : cases) {
        // One menu and button serve all the cases, so only the counter is reset; a selection left
        // over from one gesture would upset the next.
        presses = 0;
        drag(c.moves, c.end);
        EXPECT_EQ(presses, c.fires ? 1 : 0) << c.name;
        EXPECT_FALSE(button->isSelected()) << c.name << ": the button is let go either way";
    }
}

TEST_F(ScrollMenuTest, TheScreenBeneathSeesEveryTouchSoItCanScroll) {
    drag({}, {0, 0});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(touchesBeneath, 1);
    // The catcher counts touch beginnings, so this long drag adds one, just as the tap did. The
    // press count stays at 1 because 200 units is a scroll.
    drag({{0, 200}}, {0, 200});
    EXPECT_EQ(touchesBeneath, 2);
    EXPECT_EQ(presses, 1);
}

TEST_F(ScrollMenuTest, EveryFactoryKeepsTheButtonsInOrderAtTheirIndex) {
    auto make = [] { return eng::MenuItemImage::create("texture/share/popup/xbtn.png", "texture/share/popup/xbtn_s.png"); };
    eng::MenuItemImage* a = make();
    eng::MenuItemImage* b = make();
    eng::MenuItemImage* c = make();
    const std::vector<ScrollMenu*> menus = {
        ScrollMenu::create(a, b, c, nullptr),
        ScrollMenu::createWithItems(make(), make(), make()),
        ScrollMenu::createWithArray({make(), make(), make()}),
    };
    for (ScrollMenu* m : menus) {
        ASSERT_EQ(m->getChildrenCount(), 3u);
        // The order value must equal the index, so that sorting the children by it leaves them as
        // they were passed.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(m->getChildren()[i]->getLocalZOrder(), i);
        EXPECT_FALSE(m->isSwallowTouches());
        EXPECT_TRUE(m->isEnabled());
        EXPECT_EQ(m->selectedItem(), nullptr);
    }
    EXPECT_EQ(menus[0]->getChildren()[1], b);
    // The button after the null is not added, so one child remains of the two buttons given.
    EXPECT_EQ(ScrollMenu::create(make(), nullptr, make())->getChildrenCount(), 1u)
        << "a null ends the list";
    EXPECT_EQ(ScrollMenu::createWithItem(make())->getChildrenCount(), 1u);
}

}  // namespace
