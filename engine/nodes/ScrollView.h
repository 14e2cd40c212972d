#pragma once
#include <algorithm>

#include "engine/base/RefPtr.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"

namespace eng {

// A vertical scrolling window onto a container node. The view is the node's content size (anchor
// (0, 0)); the container is its child with anchor (0, 0), and the content offset is the container's
// position. Its y runs from minOffset() (the container's top at the view's top) to maxOffset() (its
// bottom at the view's bottom, or the top again when it is shorter than the view). Dragging moves the container, then it glides to a stop; with bounce on it
// may be pulled past either end and springs back on release, with bounce off it stops at the ends.
// Children are clipped to the view while clipping is on. Percentages run 0 (top) to 100 (bottom).
class ScrollView : public Node {
public:
    static ScrollView* create(Size viewSize, Node* container = nullptr);  // autoreleased; a plain node if null

    void setViewSize(Size size) { setContentSize(size); }
    Size getViewSize() const { return getContentSize(); }
    void setContainer(Node* container);
    Node* getContainer() const { return container_.get(); }
    void setInnerContainerSize(Size size);                  // the container's content size

    void setContentOffset(Vec2 offset);                     // at once; clamped unless bounce is on
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 getContentOffset() const;
    float minOffset() const;                                // view height − container height
    float maxOffset() const { return std::max(minOffset(), 0.0f); }
    bool isScrolling() const { return glide_ != Glide::None; }

    void jumpToPercentVertical(float percent);
    void scrollToPercentVertical(float percent, float seconds);

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setBounceable(bool bounce) { bounce_ = bounce; }
    bool isBounceable() const { return bounce_; }
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    bool isClippingToBounds() const { return clipping_; }
    Rect viewRectInWorld() const;

    void onEnter() override;
    void onExit() override;         // a drag in progress ends there, inside the range
    void visit(Renderer& renderer, const Affine& parentWorld) override;
    const char* className() const override { return "ScrollView"; }

protected:
    ScrollView();

private:
    enum class Glide { None, Inertia, Animation };

    void listen();                  // (re)registers the touch listener; cleanup removes it
    bool onTouchBegan(Touch& touch);
    void onTouchMoved(Touch& touch);
    void onTouchEnded(Touch& touch);
    void step(float dt);
    void startGlide(Glide kind);
    void settle();                  // after a release: spring back or glide on
    float clampY(float y) const { return std::clamp(y, minOffset(), maxOffset()); }

    RefPtr<Node> container_;
    RefPtr<TouchListener> listener_;
    bool touchEnabled_ = true, bounce_ = true, clipping_ = true;
    bool dragging_ = false;
    Glide glide_ = Glide::None;
    float velocity_ = 0;            // units per second while gliding
    float dragDelta_ = 0;           // movement during the current frame, for the release speed
    uint64_t dragFrame_ = 0;
    float animFrom_ = 0, animTo_ = 0, animTime_ = 0, animDuration_ = 0;
};

// Whether `world` lies inside the view of every clipping scroll view above `node` (what is clipped
// away cannot be touched).
bool isInsideClipsAbove(const Node* node, Vec2 world);

}  // namespace eng
