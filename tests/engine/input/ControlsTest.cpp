/*
 * Feeds key, stick and focus events into the shared Controls queue and checks what one frame does
 * with them. Queuing alone changes nothing: step() drains the queue, and only then are the
 * horizontal move, the pause state or the handler calls compared. All fixture tests work on the
 * same Controls and Director, so a handler or a pause set here must be undone or accounted for by
 * the lines that follow.
 */
#include <gtest/gtest.h>

#include "engine/input/Controls.h"
#include "support/SceneFixture.h"

using namespace eng;

class ControlsTest : public SceneFixture {
protected:
    Controls& controls = Controls::shared();
};

// Keys held make the horizontal move, a held key beats the stick, and the move changes only at a
// frame's input step, where the window's and a script's events are dispatched alike.
TEST_F(ControlsTest, HeldKeysAndTheStickMakeTheHorizontalMoveAtTheFrameStart) {
    struct Case { std::vector<Controls::Event> events; float expected; const char* what; };
    // The rows build on one another, as keys and stick keep their state between them. Left from
    // the first row is still down when Right joins it, giving -1 + 1 = 0. The -0.5 of the fourth
    // row is hidden by Right and shows once Right goes up in the fifth.
    const Case cases[] = {
        {{{Controls::Event::Down, Control::Left, 0}}, -1, "left held"},
        {{{Controls::Event::Down, Control::Right, 0}}, 0, "both held cancel"},
        {{{Controls::Event::Up, Control::Left, 0}}, 1, "right still held"},
        {{{Controls::Event::Axis, Control::Left, -0.5f}}, 1, "a held key beats the stick"},
        {{{Controls::Event::Up, Control::Right, 0}}, -0.5f, "the stick alone"},
        {{{Controls::Event::Axis, Control::Left, 7}}, 1, "the stick is clamped"},
        {{{Controls::Event::Axis, Control::Left, 0}}, 0, "at rest"},
    };
    for (const Case& c : cases) {
        for (const auto& e : c.events) {
            if (e.kind == Controls::Event::Down) controls.queueDown(e.control);
            else if (e.kind == Controls::Event::Up) controls.queueUp(e.control);
            else controls.queueAxis(e.axis);
        }
        float before = controls.horizontal();
        EXPECT_EQ(controls.queued().size(), c.events.size());
        step(1.0f / 60);
        EXPECT_TRUE(controls.queued().empty());
        EXPECT_FLOAT_EQ(controls.horizontal(), c.expected) << c.what << " (was " << before << ")";
    }
}

// Losing the focus always pauses; back toggles the pause; a game's pause handler takes both over.
TEST_F(ControlsTest, FocusLossPausesAndBackTogglesUnlessTheGameHandlesThem) {
    controls.queueDown(Control::FocusLost);
    step(1.0f / 60);
    EXPECT_TRUE(Director::shared().isPaused());
    controls.queueDown(Control::FocusLost);
    step(1.0f / 60);
    EXPECT_TRUE(Director::shared().isPaused()) << "losing the focus twice does not resume";
    controls.queueDown(Control::Back);
    step(1.0f / 60);
    EXPECT_FALSE(Director::shared().isPaused());

    std::vector<Controls::Cause> causes;
    controls.setPauseHandler([&](Controls::Cause c) { causes.push_back(c); });
    controls.queueDown(Control::Back);
    controls.queueDown(Control::FocusLost);
    // Both events go through in a single frame, so the comparison below also proves that they are
    // handled in the order they were queued.
    step(1.0f / 60);
    // The lambda holds `causes` by reference, so it must come off the shared Controls before this
    // test returns.
    controls.setPauseHandler(nullptr);
    EXPECT_EQ(causes, (std::vector<Controls::Cause>{Controls::Cause::Back, Controls::Cause::FocusLost}));
    EXPECT_FALSE(Director::shared().isPaused()) << "the game's handler decides";
}

// A back handler lives as long as its owner and only acts while the owner is shown.
TEST_F(ControlsTest, BackGoesToTheNewestShownOwnerAndForgetsDestroyedOnes) {
    std::vector<std::string> closed;
    // These references keep both nodes alive outside the tree, so removeFromParent() below only
    // takes `upper` off the screen; reset() is what destroys it.
    RefPtr<Node> lower = Node::create(), upper = Node::create();
    scene->addChild(lower.get());
    scene->addChild(upper.get());
    controls.addBackHandler(lower.get(), [&] { closed.push_back("lower"); });
    controls.addBackHandler(upper.get(), [&] { closed.push_back("upper"); });
    auto back = [&] { controls.queueDown(Control::Back); step(1.0f / 60); };

    back();
    upper->setVisible(false);
    back();
    upper->setVisible(true);
    upper->removeFromParent();
    back();
    EXPECT_EQ(closed, (std::vector<std::string>{"upper", "lower", "lower"}));
    upper.reset();                  // destroyed: its handler must go with it
    lower->removeFromParent();
    lower.reset();
    EXPECT_EQ(controls.topmostBackOwner(), nullptr);
    back();
    EXPECT_TRUE(Director::shared().isPaused());
}

TEST(ControlNamesTest, EveryNameRoundTripsAndUnknownNamesAreRefused) {
    for (const char* name : {"left", "right", "up", "down", "tab", "backtab", "enter", "escape", "focuslost", "f5"}) {
        Control c;
        // ASSERT rather than EXPECT: `c` starts without a value and may only be read once fromName
        // has filled it.
        ASSERT_TRUE(Controls::fromName(name, c)) << name;
        EXPECT_STREQ(Controls::name(c), name);
    }
    Control c;
    EXPECT_FALSE(Controls::fromName("Escape", c));
    EXPECT_FALSE(Controls::fromName("", c));
}
