#include <gtest/gtest.h>

#include "engine/input/Controls.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuFocus.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/ScrollView.h"
#include "NodeFixture.h"

using namespace eng;

// Keys reach buttons through the focus ring: the same menus, the same taps as a finger.
class MenuFocusTest : public NodeFixture {
protected:
    void SetUp() override {
        NodeFixture::SetUp();
        MenuFocus::shared().install();
        MenuFocus::shared().clear();
    }
    void TearDown() override {
        Director::shared().setOverlay(nullptr);
        Controls::shared().setFocusHandler(nullptr);
        NodeFixture::TearDown();
    }
    // A 100 × 60 button at `at` in a menu of `parent`; its presses are counted under `name`.
    MenuItemImage* button(Node* parent, Vec2 at, const std::string& name) {
        auto* item = MenuItemImage::create(picture("b.png", 100, 60), "", [this, name] { pressed.push_back(name); });
        item->setPosition(at);
        item->setName(name);
        Menu* menu = Menu::createWithArray({item});
        menu->setPosition(0, 0);
        parent->addChild(menu);
        return item;
    }
    void key(Control control) {
        Controls::shared().queueDown(control);
        Controls::shared().queueUp(control);
        step(1.0f / 60);
    }
    std::string focusedName() {
        MenuItem* item = MenuFocus::shared().focused();
        return item ? item->getName() : "";
    }
    // What the frame draws without a picture: the ring's bars.
    static std::vector<Vertex> drawn() {
        RecordingRenderer recorder;
        Director::shared().drawScene(recorder);
        recorder.flush();
        std::vector<Vertex> untextured;
        for (size_t i = 0; i < recorder.batchCount(); ++i)
            if (!recorder.batch(i).texture)
                untextured.insert(untextured.end(), recorder.batch(i).vertices.begin(), recorder.batch(i).vertices.end());
        return untextured;
    }
    std::vector<std::string> pressed;
};

TEST_F(MenuFocusTest, ArrowsWalkTheEnabledButtonsInReadingOrderAndEnterTapsTheFocusedOne) {
    button(scene, {600, 300}, "bottom");
    MenuItemImage* topRight = button(scene, {800, 1500}, "top-right");
    button(scene, {200, 1500}, "top-left");
    button(scene, {600, 900}, "disabled")->setEnabled(false);
    button(scene, {600, 1000}, "hidden")->setVisible(false);

    EXPECT_TRUE(drawn().empty()) << "no ring before a key is used";
    key(Control::Activate);
    EXPECT_TRUE(pressed.empty()) << "Enter with nothing focused presses nothing";
    const struct { Control key; const char* focused; } walk[] = {
        {Control::Down, "top-left"},   {Control::Right, "top-right"}, {Control::Next, "bottom"},
        {Control::Down, "top-left"},   {Control::Up, "bottom"},       {Control::Previous, "top-right"},
    };
    for (const auto& s : walk) {
        key(s.key);
        EXPECT_EQ(focusedName(), s.focused) << Controls::name(s.key);
    }
    key(Control::Activate);
    EXPECT_EQ(pressed, std::vector<std::string>{"top-right"});

    // The ring: four bars drawn over the scene just outside the focused button's box.
    std::vector<Vertex> ring = drawn();
    ASSERT_EQ(ring.size(), 16u);
    Rect box = topRight->getWorldBoundingBox(), around = box;
    for (const Vertex& v : ring) around = around.unionWith(Rect(v.position.x, v.position.y, 0, 0));
    EXPECT_GT(around.size.width, box.size.width);
    EXPECT_LT(around.size.width, box.size.width + 50);
    EXPECT_NEAR(around.midX(), box.midX(), 0.01);
    EXPECT_NEAR(around.midY(), box.midY(), 0.01);
}

// A phone's finger hides the ring, which no key of a phone would move; the offered button keeps the
// focus, and the first focus key shows the ring again.
TEST_F(MenuFocusTest, AFingerHidesTheRingUntilAFocusKeyIsUsed) {
    button(scene, {200, 1500}, "top");
    MenuFocus::shared().offer(button(scene, {600, 300}, "ok"));
    step(1.0f / 60);
    EXPECT_EQ(drawn().size(), 16u) << "the offered button's ring";
    MenuFocus::shared().hideRingUntilKey();
    EXPECT_TRUE(drawn().empty());
    key(Control::Activate);
    EXPECT_EQ(pressed, std::vector<std::string>{"ok"}) << "Enter still presses the focused button";
    EXPECT_EQ(drawn().size(), 16u);
    MenuFocus::shared().hideRingUntilKey();
    key(Control::Previous);
    EXPECT_EQ(focusedName(), "top");
    EXPECT_EQ(drawn().size(), 16u);
}

TEST_F(MenuFocusTest, AnOpenPopUpHoldsTheFocusAndBackTapsItsCloseButton) {
    button(scene, {200, 1500}, "screen");
    auto* popUp = Node::create();
    scene->addChild(popUp, 10);
    button(popUp, {600, 1200}, "ok");
    MenuItemImage* close = button(popUp, {1000, 1800}, "x");
    Controls::shared().addBackHandler(popUp, [close] { MenuFocus::tap(close); });

    // "x" at 1800 is above "ok" at 1200. "screen" at 1500 would come between them if it were still
    // in reach.
    key(Control::Next);
    EXPECT_EQ(focusedName(), "x");
    key(Control::Next);
    EXPECT_EQ(focusedName(), "ok");
    key(Control::Next);
    EXPECT_EQ(focusedName(), "x") << "the screen below the pop-up is out of reach";

    key(Control::Back);
    EXPECT_EQ(pressed, std::vector<std::string>{"x"});
    EXPECT_FALSE(Director::shared().isPaused()) << "a pop-up's back is not the pause";

    // The close button's callback only records its name, so the test has to take the pop-up away
    // itself.
    popUp->removeFromParent();
    key(Control::Next);
    EXPECT_EQ(focusedName(), "screen") << "the focus drops a button that went away";
    key(Control::Back);
    EXPECT_TRUE(Director::shared().isPaused()) << "with no pop-up, back pauses";
    key(Control::Back);
    EXPECT_FALSE(Director::shared().isPaused()) << "and resumes";
}

// A screen offers its main button as it is built: Enter presses it at once, as soon as it can be
// pressed, unless a key moved the ring first; an offer nobody shows any more is forgotten.
TEST_F(MenuFocusTest, AnOfferedMainButtonIsFocusedOnceItIsAChoice) {
    button(scene, {200, 1500}, "screen");
    auto* popUp = Node::create();
    MenuItemImage* ok = button(popUp, {600, 1200}, "ok");
    button(popUp, {1000, 1800}, "x");
    ok->setEnabled(false);
    MenuFocus::shared().offer(ok);
    scene->addChild(popUp, 10);
    Controls::shared().addBackHandler(popUp, [] {});
    key(Control::Activate);
    EXPECT_TRUE(pressed.empty()) << "not a choice while disabled";
    ok->setEnabled(true);
    key(Control::Activate);
    EXPECT_EQ(pressed, std::vector<std::string>{"ok"});

    popUp->removeFromParent();
    auto* second = Node::create();
    button(second, {200, 1200}, "no");
    MenuFocus::shared().offer(button(second, {600, 1200}, "yes"));
    scene->addChild(second, 10);
    Controls::shared().addBackHandler(second, [] {});
    key(Control::Previous);
    EXPECT_EQ(focusedName(), "no") << "a key moves on from the offered button";
    second->removeFromParent();

    auto* gone = Node::create();
    RefPtr<Node> keep(gone);
    MenuFocus::shared().offer(button(gone, {600, 1200}, "gone"));
    keep.reset();
    key(Control::Next);
    EXPECT_EQ(focusedName(), "screen");
}

// While a node owns the keys' move (a run playing), the arrows, Tab and Enter reach no button and no
// ring is drawn; a pop-up with a back handler takes the keys back; released, the ring returns.
TEST_F(MenuFocusTest, WhileTheMoveIsOwnedTheKeysPressNoButton) {
    button(scene, {600, 300}, "pause");
    auto* run = Node::create();
    scene->addChild(run);
    Controls::shared().setMoveOwner(run);
    for (Control c : {Control::Right, Control::Down, Control::Next, Control::Activate}) key(c);
    EXPECT_EQ(focusedName(), "");
    EXPECT_TRUE(pressed.empty());
    auto* popUp = Node::create();
    button(popUp, {600, 1200}, "resume");
    scene->addChild(popUp, 10);
    Controls::shared().addBackHandler(popUp, [] {});
    key(Control::Next);
    key(Control::Activate);
    EXPECT_EQ(pressed, std::vector<std::string>{"resume"});
    popUp->removeFromParent();
    Controls::shared().releaseMoveOwner(run);
    key(Control::Next);
    EXPECT_EQ(focusedName(), "pause");
    Controls::shared().setMoveOwner(run);
    run->removeFromParent();
    EXPECT_EQ(focusedName(), "pause") << "an owner that left the scene holds nothing";
    Controls::shared().clear();
}

// A list's buttons scrolled out of its view are not drawn, so the keys skip them.
TEST_F(MenuFocusTest, ButtonsAScrollViewClipsAwayAreNoChoice) {
    button(scene, {600, 1800}, "above");
    ScrollView* view = ScrollView::create({400, 400});
    view->setPosition(400, 600);
    scene->addChild(view);
    Node* content = view->getContainer();
    button(content, {200, 200}, "shown");
    button(content, {200, -300}, "scrolled away");
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        key(Control::Next);
        seen.push_back(focusedName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"above", "shown", "above", "shown"}));
}
