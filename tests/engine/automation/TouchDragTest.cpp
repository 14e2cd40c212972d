/*
 * Plays a TouchDrag against the real touch dispatcher and records what a listener on the scene
 * hears. A drag queues its touches and the next engine frame delivers them, so drag steps and
 * frames must alternate.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/automation/TouchDrag.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchListener.h"
#include "support/SceneFixture.h"

using namespace eng;

namespace {

struct Event {
    char phase;
    Vec2 at;
};

class TouchDragTest : public SceneFixture {
protected:
    // The base set-up runs first because the listener is attached to the fixture's scene.
    void SetUp() override {
        SceneFixture::SetUp();
        TouchListener* l = TouchListener::create();
        l->onTouchBegan = [this](Touch& t) { events.push_back({'b', t.location}); return true; };
        l->onTouchMoved = [this](Touch& t) { events.push_back({'m', t.location}); };
        l->onTouchEnded = [this](Touch& t) { events.push_back({'e', t.location}); };
        touches().addListener(l, scene);
    }
    static TouchDispatcher& touches() { return Director::shared().touchDispatcher(); }
    // Steps the drag before each frame, as an automation does, until it has ended.
    int play(TouchDrag& drag) {
        int frames = 0;
        step(0.1f);
        // The first frame above delivers the press alone. No frame follows the step that returns
        // false, so the touch's end must be queued along with the last move.
        while (drag.step(touches())) {
            step(0.1f);
            ++frames;
        }
        return frames;
    }
    std::vector<Event> events;
};

// Far from the origin the even steps' rounding lands beside the end (1241.9 + (0.3 - 1241.9) × 1 is
// 0.30004883 in float): the last move is the end itself, and the touch ends there.
TEST_F(TouchDragTest, MovesInEvenStepsAndLandsExactlyOnTheEnd) {
    TouchDrag drag;
    const Vec2 from{1241.9f, 100.7f}, to{0.3f, 13.7f};
    drag.start(touches(), from, to, 3);
    EXPECT_TRUE(drag.active());
    EXPECT_EQ(play(drag), 3);
    EXPECT_FALSE(drag.active());
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].phase, 'b');
    EXPECT_EQ(events[0].at.x, from.x);
    // Steps on the way may be off by rounding: a third of the way, x is about 828.03. The end
    // point below is compared exactly.
    EXPECT_NEAR(events[1].at.x, from.x + (to.x - from.x) / 3, 1e-3);
    EXPECT_NEAR(events[2].at.y, from.y + (to.y - from.y) * 2 / 3, 1e-3);
    for (int i : {3, 4}) {
        EXPECT_EQ(events[i].phase, i == 3 ? 'm' : 'e');
        EXPECT_EQ(events[i].at.x, to.x);
        EXPECT_EQ(events[i].at.y, to.y);
    }
}

TEST_F(TouchDragTest, ADragOfNoFramesTakesOneAndAStoppedOneQueuesNothing) {
    TouchDrag drag;
    // A drag that was never started reports at once that it has nothing to do.
    EXPECT_FALSE(drag.step(touches()));
    drag.start(touches(), {10, 20}, {30, 40}, 0);
    EXPECT_EQ(play(drag), 1);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].phase, 'm');
    EXPECT_EQ(events[2].phase, 'e');
    EXPECT_EQ(events[2].at.x, 30);
}

}  // namespace
