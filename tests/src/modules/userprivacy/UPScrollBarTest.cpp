/*
 * Builds a scroll view with a bar beside it and checks the thumb's size, its answer to touches,
 * and the link between thumb and text in both directions. Drags go through the shared touch
 * dispatcher, and the results are read back from the bar and from the view's offset. With a text
 * taller than the view, the offset rises from a negative value at the top of the text to 0 at its
 * end, while the thumb's y falls from the free length of the track to 0.
 */
#include "modules/userprivacy/UPScrollBar.h"

#include <gtest/gtest.h>

#include "engine/nodes/ScrollView.h"
#include "src/common/widgets/WidgetFixture.h"

namespace {

class UPScrollBarTest : public WidgetFixture {
protected:
    // A 900 × 630 view over a container `innerHeight` tall, its top showing, with the bar beside it.
    UPScrollBar* build(float innerHeight) {
        view = eng::ScrollView::create({900, 630});
        view->setBounceable(false);
        view->setPosition(100, 500);
        view->setInnerContainerSize({900, innerHeight});
        // The offset that lines up the tops is the view height less the container height: -1870
        // for a text of 2500, and +230 for one of 400, which then hangs from the upper edge.
        view->setContentOffset({0, 630 - innerHeight});
        scene->addChild(view);
        UPScrollBar* bar = UPScrollBar::create(view);
        bar->setPosition(1050, 505);
        scene->addChild(bar);
        step(0);
        return bar;
    }
    // Each phase of the touch is queued and followed by its own step of zero length, so began,
    // moved and ended are handled in turn without time passing.
    void drag(eng::Vec2 from, eng::Vec2 to) {
        auto& touches = eng::Director::shared().touchDispatcher();
        touches.queueBegan(from);
        step(0);
        touches.queueMoved(to);
        step(0);
        touches.queueEnded(to);
        step(0);
    }
    // Ask again before each drag: the world point changes as soon as the thumb has moved.
    eng::Vec2 thumbCentre(UPScrollBar* bar) {
        eng::Node* thumb = bar->getThumb();
        return thumb->convertToWorldSpace({0, thumb->getContentSize().height / 2});
    }

    eng::ScrollView* view = nullptr;
};

TEST_F(UPScrollBarTest, TheThumbIsBoundedByTheTrackForAnyTextLength) {
    // The third row follows from the visible share: 630 / 1250 of the 625 track is 315, inside 300
    // to 320. By the same sum a text of 1000000 would get less than half a unit, so the minimum of
    // 90 takes over.
    struct Case {
        float inner;
        float thumbAtLeast, thumbAtMost;
    } cases[] = {
        {100, 625, 625},        // shorter than the view: the whole track, never taller
        {630, 625, 625},
        {1250, 300, 320},       // the visible share
        {1000000, 90, 90},      // a huge text: still long enough to grab
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inner);
        UPScrollBar* bar = build(c.inner);
        EXPECT_FLOAT_EQ(bar->getTrackHeight(), 625);
        EXPECT_GE(bar->getThumbHeight(), c.thumbAtLeast);
        EXPECT_LE(bar->getThumbHeight(), c.thumbAtMost);
        float y = bar->getThumb()->getPositionY();
        EXPECT_GE(y, 0);
        EXPECT_LE(y + bar->getThumbHeight(), bar->getTrackHeight() + 1e-3f) << "the thumb starts at the top, inside";
        // Both nodes go before the next case, because build() adds a new pair to the same scene
        // and overwrites view.
        bar->removeFromParent();
        view->removeFromParent();
    }
}

TEST_F(UPScrollBarTest, ATextThatFitsLeavesTheBarInertAndTouchesPassOn) {
    UPScrollBar* bar = build(400);
    EXPECT_TRUE(bar->isInert());
    // The count is compared with its value before the drag; a whole drag, with its three phases,
    // adds one.
    int before = touchesBeneath;
    drag(thumbCentre(bar), thumbCentre(bar) - eng::Vec2{0, 200});
    EXPECT_EQ(touchesBeneath, before + 1) << "an inert bar takes no touch";
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 630 - 400);
}

TEST_F(UPScrollBarTest, DraggingTheThumbScrollsTheTextAndStopsAtEitherEnd) {
    UPScrollBar* bar = build(2500);
    ASSERT_FALSE(bar->isInert());
    // The thumb's y is that of its lower edge, so it can move between 0 and the track height less
    // its own height.
    float travel = bar->getTrackHeight() - bar->getThumbHeight();
    drag(thumbCentre(bar), thumbCentre(bar) - eng::Vec2{0, travel / 2});
    EXPECT_NEAR(bar->getThumb()->getPositionY(), travel / 2, 0.5f);
    // The view starts at 630 - 2500 = -1870, so dragging the thumb half its way down should leave
    // the offset near -935.
    EXPECT_NEAR(view->getContentOffset().y, view->minOffset() / 2, 1.0f) << "half the track is half the text";

    drag(thumbCentre(bar), thumbCentre(bar) - eng::Vec2{0, 5000});   // far past the bottom
    EXPECT_FLOAT_EQ(bar->getThumb()->getPositionY(), 0);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0);
    drag(thumbCentre(bar), thumbCentre(bar) + eng::Vec2{0, 5000});   // and past the top
    EXPECT_FLOAT_EQ(bar->getThumb()->getPositionY(), travel);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->minOffset());

    // Scrolling the text moves the thumb along.
    view->setContentOffset({0, view->minOffset() / 4});
    step(0.016f);
    // A quarter of the lowest offset means three quarters of the text has gone by, so the thumb
    // stands a quarter of its travel above the foot of the track.
    EXPECT_NEAR(bar->getThumb()->getPositionY(), travel * 0.25f, 0.5f);
}

}  // namespace
