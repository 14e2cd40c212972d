#pragma once
#include "engine/base/RefPtr.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"

namespace eng {
class ScrollView;
}

// The policy box's own scroll bar: a track the scroll view's height less 5, and a thumb whose height
// is the visible share of the text, never shorter than 90 points and never taller than the track.
// The thumb follows the scroll view every frame; dragging it (a touch within 50 points of it) scrolls
// the text, stopping at either end. When the whole text fits, the thumb fills the track and the bar
// takes no touches.
class UPScrollBar : public eng::Node {
public:
    static constexpr float kWidth = 43;
    static constexpr float kTouchMargin = 50;
    static constexpr float kShortestThumb = 90;

    static UPScrollBar* create(eng::ScrollView* view);   // autoreleased

    void scrollUpdate();
    float getTrackHeight() const { return trackHeight; }
    float getInnerHeight() const { return innerHeight; }
    float getThumbHeight() const;
    eng::Node* getThumb() const { return thumb; }
    bool isInert() const { return travel() <= 0; }
    const char* className() const override { return "UPScrollBar"; }

protected:
    bool init(eng::ScrollView* view);
    void onEnter() override;
    void update(float dt) override;

private:
    UPScrollBar() = default;
    float travel() const;            // how far the thumb moves: the track less the thumb
    void buildBar(eng::Node* parent, float height, eng::Color3B color);
    bool onTouchBegan(eng::Touch& touch);
    void onTouchMoved(eng::Touch& touch);
    void onTouchEnded(eng::Touch& touch);
    void scrollTo(float thumbY);     // the text follows the thumb

    eng::ScrollView* scrollView = nullptr;   // a sibling; the pop-up holds both
    float innerHeight = 0;
    float trackHeight = 0;
    float capHeight = 0;
    eng::Node* thumb = nullptr;      // a child
    bool isDragging = false;
    eng::RefPtr<eng::TouchListener> listener;
};
