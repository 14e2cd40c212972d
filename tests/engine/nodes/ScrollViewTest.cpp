/*
 * Drives a scroll view with scripted touches and fixed time steps and checks the container's
 * vertical offset after each phase: jump, timed scroll, drag, glide and spring back. The offset
 * runs from -300, where the container's top meets the view's top, up to 0, where the bottoms meet.
 * Moving a finger up raises the offset. Each queued touch also advances one frame, so the number
 * of moves in a drag sets its speed.
 */
#include <gtest/gtest.h>

#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "NodeFixture.h"

using namespace eng;

// A 200 × 100 view at (50, 50) onto a 200 × 400 container, starting scrolled to the top.
class ScrollViewTest : public NodeFixture {
protected:
    // The base set-up has to run first, since it provides the scene the view is added to. The
    // lowest offset is view height minus container height: 100 - 400 = -300.
    void SetUp() override {
        NodeFixture::SetUp();
        Node* content = Node::create();
        content->setContentSize({200, 400});
        view = ScrollView::create({200, 100}, content);
        view->setPosition(50, 50);
        view->setContentOffset({0, view->minOffset()});
        scene->addChild(view);
    }
    float offset() const { return view->getContentOffset().y; }
    // Spreads the travel evenly over the moves, one per frame, so fewer moves make a faster flick.
    // The release comes at the end point one frame after the last move.
    void drag(Vec2 from, Vec2 to, int moves) {
        down(from);
        for (int i = 1; i <= moves; ++i) move(from + (to - from) * (float(i) / moves));
        up(to);
    }
    // Two seconds of frames, long enough here for a glide or spring back to finish.
    void settle() { steps(120, 1.0f / 60); }

    ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, OffsetsRunFromTheTopToTheBottomAndPercentagesFollow) {
    EXPECT_EQ(view->minOffset(), -300);
    EXPECT_EQ(view->maxOffset(), 0);
    // Between the ends the offset is -300 * (1 - percent / 100), so 50 gives -150. Percentages
    // outside 0 to 100 land on the nearer end.
    struct { float percent, y; } cases[] = {{0, -300}, {50, -150}, {100, 0}, {-20, -300}, {140, 0}};
    for (auto c : cases) {
        view->jumpToPercentVertical(c.percent);
        EXPECT_EQ(offset(), c.y) << c.percent;
    }
    view->scrollToPercentVertical(50, 0.5f);
    EXPECT_EQ(offset(), 0);                     // it moves over time
    // 40 steps are about 0.67 s, more than the 0.5 s the scroll takes.
    steps(40, 1.0f / 60);
    EXPECT_EQ(offset(), -150);
}

TEST_F(ScrollViewTest, DraggingMovesTheContainerByTheFingersTravel) {
    down({100, 60});
    for (int i = 1; i <= 10; ++i) move({100, 60 + 5.0f * i});
    // The finger went from y 60 to 110, so the offset rose by 50 from -300.
    EXPECT_NEAR(offset(), -250, 1e-3);
    steps(3, 1.0f / 60);                        // held still before lifting: no glide
    up({100, 110});
    settle();
    EXPECT_NEAR(offset(), -250, 1e-3);
    drag({100, 120}, {100, 60}, 10);            // past the top with bounce on: it springs back
    settle();
    EXPECT_EQ(offset(), -300);
}

TEST_F(ScrollViewTest, WithoutBounceItStopsAtTheEndsEvenMidDrag) {
    view->setBounceable(false);
    down({100, 100});
    move({100, 60});                            // pulls past the top
    EXPECT_EQ(offset(), -300);
    up({100, 60});
    // 80 units in 4 moves bring the offset from -300 to about -220; ending above that takes a
    // glide after the release.
    drag({100, 60}, {100, 140}, 4);             // a fast flick toward the bottom
    float lowest = offset(), highest = offset();
    for (int i = 0; i < 120; ++i) {
        step(1.0f / 60);
        lowest = std::min(lowest, offset());
        highest = std::max(highest, offset());
    }
    EXPECT_GE(lowest, -300);
    EXPECT_LE(highest, 0);
    EXPECT_GT(offset(), -300 + 80);             // it glided on after the release
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndComesToRest) {
    // Starting at -150 leaves room on both sides, so the glide can be seen before an end stops it.
    view->jumpToPercentVertical(50);
    drag({100, 60}, {100, 90}, 3);
    float released = offset();
    steps(5, 1.0f / 60);
    EXPECT_GT(offset(), released);
    settle();
    EXPECT_FALSE(view->isScrolling());
    float rest = offset();
    steps(10, 1.0f / 60);
    EXPECT_EQ(offset(), rest);
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewOrWithTouchOffAreNotItsOwn) {
    // The view covers y 50 to 150. The drag goes up because from the lowest offset an upward drag
    // would show if it were wrongly accepted.
    drag({100, 200}, {100, 260}, 6);            // above the view
    EXPECT_EQ(offset(), -300);
    view->setTouchEnabled(false);
    drag({100, 60}, {100, 120}, 6);
    EXPECT_EQ(offset(), -300);
    view->setTouchEnabled(true);
    drag({100, 60}, {100, 120}, 6);
    settle();
    EXPECT_GT(offset(), -300);
}

TEST_F(ScrollViewTest, ChildrenAreClippedToTheView) {
    view->getContainer()->addChild(LayerColor::create({255, 255, 255, 255}, 200, 400));
    auto canvas = draw(300, 300);
    EXPECT_EQ(at(*canvas, 60, 60), (Color4B{255, 255, 255, 255}));
    EXPECT_EQ(at(*canvas, 240, 140), (Color4B{255, 255, 255, 255}));
    EXPECT_EQ(at(*canvas, 100, 160), (Color4B{0, 0, 0, 255}));     // above the view
    EXPECT_EQ(at(*canvas, 100, 40), (Color4B{0, 0, 0, 255}));      // below it
    EXPECT_EQ(at(*canvas, 260, 100), (Color4B{0, 0, 0, 255}));     // right of it
    view->setClippingToBounds(false);
    canvas = draw(300, 300);
    // The container reaches from y = 50 - 300 = -250 up to 150, so below the view is where
    // unclipped content can appear.
    EXPECT_EQ(at(*canvas, 100, 40), (Color4B{255, 255, 255, 255}));   // the content goes on below
}

TEST_F(ScrollViewTest, AViewTakenAwayMidDragEndsTheDragInsideItsRange) {
    // Holds the view across its removal, because it is added to the scene again further down.
    RefPtr<ScrollView> keep(view);
    down({100, 60});
    for (int i = 1; i <= 4; ++i) move({100, 60 - 10.0f * i});     // pulled past the top
    ASSERT_LT(offset(), -300);
    view->removeFromParent();
    EXPECT_EQ(offset(), -300);
    // The release arrives while the view is out of the scene. The timed scroll that follows shows
    // that no leftover drag holds the offset.
    up({100, 20});
    scene->addChild(view);
    view->scrollToPercentVertical(50, 0.5f);
    steps(40, 1.0f / 60);
    EXPECT_EQ(offset(), -150);
}
