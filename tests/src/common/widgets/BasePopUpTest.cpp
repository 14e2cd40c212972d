/*
 * Drives a pop-up through its whole life on a scene whose clock moves only when a test steps it. A
 * test adds the pop-up to the scene, advances the time and compares positions, dimming and touch
 * counts with expected values. The expected positions along the slide come from an easing formula
 * written out here, independent of the widget. A subclass with its own title, content and touch
 * handlers covers what a screen builds on top, and its refusal to build covers the failure path.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Ref.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "common/widgets/BasePopUp.h"
#include "WidgetFixture.h"

namespace {

// A pop-up as a screen builds one: its own title and content, or a refusal to build.
class TitledPopUp : public BasePopUp {
public:
    static TitledPopUp* create(bool buildable) {
        // A failed nothrow allocation gives null, and the && below then keeps init from being
        // called on it. finishCreate receives the pointer together with the outcome, and a refused
        // build comes back to the caller as null.
        auto* popUp = new (std::nothrow) TitledPopUp(buildable);
        return finishCreate(popUp, popUp && popUp->init());
    }
    // The title and content are in place before the flag is returned, so a refused pop-up already
    // has children that must be destroyed with it.
    bool typeInit() override {
        getTopLabel()->setString("SETTINGS");
        content = eng::Node::create();
        getBaseNode()->addChild(content);
        return buildable;
    }
    // Hands its touches on, as a pop-up with a wheel on it does.
    bool onTouchBegan(eng::Touch&) override { return ++began, true; }
    void onTouchMoved(eng::Touch&) override { ++moved; }
    void onTouchEnded(eng::Touch&) override { ++ended; }

    eng::Node* content = nullptr;
    int began = 0, moved = 0, ended = 0;

private:
    explicit TitledPopUp(bool canBuild) : buildable(canBuild) {}
    bool buildable;
};

class BasePopUpTest : public WidgetFixture {
protected:
    // Half a second outlasts the 0.4 s slide, so the pop-up rests in the centre on return. The
    // pointer is not an owning one: a test that looks at the pop-up after it has closed must hold
    // a reference itself.
    BasePopUp* open() {
        BasePopUp* popUp = BasePopUp::create();
        scene->addChild(popUp);
        step(0.5f);             // slid in
        return popUp;
    }
};

// Share of the 0.4 s slide done after `t` seconds under exponential ease in-out.
float slideShare(float t) {
    float u = t / BasePopUp::kSlideTime;
    // At 0.1 s u is 0.25 and the share is 0.5 * 2^-5, about 0.016; at 0.2 s the second branch
    // gives exactly 0.5; at 0.3 s it gives about 0.984.
    return u < 0.5f ? 0.5f * std::exp2(10 * (2 * u - 1)) : 0.5f * (2 - std::exp2(-10 * (2 * u - 1)));
}

TEST_F(BasePopUpTest, SlidesInFromTheRightWhileTheScreenDims) {
    BasePopUp* popUp = BasePopUp::create();
    ASSERT_NE(popUp, nullptr);
    scene->addChild(popUp);
    // 1863 is one full screen width, 1242, to the right of the centre at 621.
    EXPECT_FLOAT_EQ(popUp->getBaseNode()->getPositionX(), 1242 * 1.5f);
    EXPECT_EQ(popUp->getBlackBg()->getOpacity(), 0);

    // Slow off the mark, fast through the middle, slow into the centre.
    float elapsed = 0;
    for (float t : {0.1f, 0.2f, 0.3f}) {
        // step takes a time difference while t counts from the start, hence the subtraction. The
        // expected x is about 1843.6, then 1242, then 640.4.
        step(t - elapsed);
        elapsed = t;
        EXPECT_NEAR(popUp->getBaseNode()->getPositionX(), 1242 * 1.5f - 1242 * slideShare(t), 0.5f) << t;
        // The dimming must be complete at half the slide time, while the panel still has half its
        // way to go.
        if (t == 0.2f) {
            EXPECT_EQ(popUp->getBlackBg()->getOpacity(), BasePopUp::kDimOpacity);
        }
    }

    step(0.1f);
    EXPECT_EQ(popUp->getBaseNode()->getPosition(), eng::Vec2(621, 1104));
}

TEST_F(BasePopUpTest, TheFrameSitsOnTheDoubledBackground) {
    BasePopUp* popUp = open();
    // World boxes include the scale, so the panel measures twice its content width here and the
    // edges of differently scaled nodes can be compared directly.
    eng::Rect panel = popUp->getBaseBg()->getWorldBoundingBox();
    eng::Rect strip = popUp->getTopBg()->getWorldBoundingBox();
    eng::Rect x = popUp->getXBtn()->getWorldBoundingBox();

    EXPECT_FLOAT_EQ(panel.size.width, 2 * popUp->getBaseBg()->getContentSize().width);
    EXPECT_FLOAT_EQ(panel.midX(), 621);
    EXPECT_FLOAT_EQ(panel.midY(), 1104);
    EXPECT_FLOAT_EQ(strip.maxY(), panel.maxY()) << "the strip's top edge meets the panel's";
    EXPECT_FLOAT_EQ(x.maxX(), panel.maxX()) << "the X sits inside the top-right corner";
    EXPECT_FLOAT_EQ(x.maxY(), panel.maxY());
    EXPECT_EQ(popUp->getTopBg()->getColor(), UiStyle::gemRed);
    EXPECT_EQ(popUp->getBaseBg()->getColor(), UiStyle::lightPanel);

    eng::Label* title = popUp->getTopLabel();
    EXPECT_EQ(title->getString(), "BASE POP UP");
    EXPECT_EQ(title->getPosition(), popUp->getTopBg()->getPosition());
    // Title and strip share one position, so the title needs the higher order to be drawn over the
    // strip.
    EXPECT_GT(title->getLocalZOrder(), popUp->getTopBg()->getLocalZOrder());
    EXPECT_GT(title->getContentSize().width, 0) << "the font was found";
}

TEST_F(BasePopUpTest, WhileOpenItHidesEveryTouchFromTheScreenBeneath) {
    open();
    tap({621, 1104});
    tap({30, 30});          // on the dimmed area outside the panel
    EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(BasePopUpTest, AfterXTouchesReachTheScreenBeneathDuringTheSlideOut) {
    BasePopUp* popUp = open();
    // The pop-up leaves the scene when its slide-out ends. This reference keeps it alive for the
    // checks made after that.
    eng::RefPtr<BasePopUp> keep(popUp);
    tap(centreInWorld(popUp->getXBtn()));
    EXPECT_EQ(clicksPlayed(), 1);
    EXPECT_EQ(touchesBeneath, 0) << "the X button itself took that tap";

    step(0.1f);
    EXPECT_NEAR(popUp->getBaseNode()->getPositionX(), 621 + 1242 * slideShare(0.1f), 0.5f) << "off to the right";
    step(0.1f);
    // The tap steps by zero time, so the slide stays at 0.2 s: halfway, with x at 621 + 621 =
    // 1242.
    tap({621, 1104});
    EXPECT_EQ(touchesBeneath, 1);
    EXPECT_EQ(popUp->getParent(), scene) << "still sliding out";
    EXPECT_NEAR(popUp->getBaseNode()->getPositionX(), 621 + 1242 * slideShare(0.2f), 0.5f);

    // Brings the total to 0.45 s, just past the end of the slide.
    step(0.25f);
    EXPECT_EQ(popUp->getParent(), nullptr);
    EXPECT_EQ(popUp->getBlackBg()->getOpacity(), 0);
}

TEST_F(BasePopUpTest, ASubclassFillsThePanelAndNamesIt) {
    TitledPopUp* popUp = TitledPopUp::create(true);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->getTopLabel()->getString(), "SETTINGS");
    EXPECT_EQ(popUp->content->getParent(), popUp->getBaseNode());
}

TEST_F(BasePopUpTest, ASubclassGetsEveryTouchAndStillHidesItFromBeneath) {
    TitledPopUp* popUp = TitledPopUp::create(true);
    scene->addChild(popUp);
    step(0.5f);
    auto& touches = eng::Director::shared().touchDispatcher();
    // The three events wait in the queue until the single step below delivers them in this order.
    touches.queueBegan({621, 1104});
    touches.queueMoved({621, 1300});
    touches.queueEnded({621, 1300});
    step(0);
    EXPECT_EQ(popUp->began, 1);
    EXPECT_EQ(popUp->moved, 1);
    EXPECT_EQ(popUp->ended, 1);
    EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(BasePopUpTest, APopUpThatCannotBuildIsDestroyed) {
    scene->addChild(TitledPopUp::create(true));     // pictures and fonts loaded once for good
    // Lets the first build's autoreleased objects go before the baseline is read. Otherwise they
    // would be counted before and gone after, and the two counts would not match.
    step(0);
    int before = eng::Ref::liveCount();
    EXPECT_EQ(TitledPopUp::create(false), nullptr);
    step(0);                // anything the builders autoreleased goes with the frame
    EXPECT_EQ(eng::Ref::liveCount(), before);
}

}  // namespace
