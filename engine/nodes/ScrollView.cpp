/*
 * Keeps a container node's position inside a range set by the view's height and the container's
 * scaled height, and moves it by drag, timed animation or inertia. A touch that begins inside the
 * view stops the running glide, moves shift the container directly, and the release hands a speed
 * to settle(), which chooses between springing back and gliding on. Both kinds of glide share one
 * scheduled callback, step(), and glide_ tells it which to run. The container's position is the
 * only record of the offset, so each path reads it afresh.
 */
#include "engine/nodes/ScrollView.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {
constexpr const char* kGlideKey = "eng.scrollview.glide";
constexpr float kDecayPerSecond = 0.05f;    // what is left of the release speed after one second
constexpr float kStopSpeed = 10;            // units per second
constexpr float kSpringBack = 0.25f;        // seconds
}  // namespace

ScrollView::ScrollView() = default;

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    auto* view = new (std::nothrow) ScrollView();
    if (!finishCreate(view, view && view->init())) return nullptr;
    view->setContentSize(viewSize);
    view->setContainer(container ? container : Node::create());
    return view;
}

// Null or the current container changes nothing. A new container keeps its own position, which
// becomes the content offset unclamped.
void ScrollView::setContainer(Node* container) {
    if (!container || container == container_.get()) return;
    if (container_) removeChild(container_.get(), true);
    container_ = container;
    container->setAnchorPoint({0, 0});
    addChild(container);
}

// Takes the size before scaling; minOffset() applies the container's y scale. The ends move with
// it, but the offset is not clamped again here.
void ScrollView::setInnerContainerSize(Size size) {
    if (container_) container_->setContentSize(size);
}

// With a view 200 high and a container of 250 at scale 2, this gives 200 - 500 = -300, so y runs
// from -300 to 0. A container 120 high gives 80, which maxOffset() returns too, leaving a single
// resting place.
float ScrollView::minOffset() const {
    float height = container_ ? container_->getContentSize().height * container_->getScaleY() : 0;
    return getContentSize().height - height;
}

Vec2 ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2{}; }

void ScrollView::setContentOffset(Vec2 offset) {
    if (!container_) return;
    if (!bounce_) offset.y = clampY(offset.y);
    container_->setPosition(offset);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    if (!container_) return;
    if (!bounce_) offset.y = clampY(offset.y);
    // Handled apart so that step() never divides by a zero duration.
    if (seconds <= 0) {
        container_->setPosition(offset);
        return;
    }
    // Only y is animated; x jumps to its target at once.
    container_->setPositionX(offset.x);
    animFrom_ = container_->getPositionY();
    animTo_ = offset.y;
    animTime_ = 0;
    animDuration_ = seconds;
    startGlide(Glide::Animation);
}

void ScrollView::jumpToPercentVertical(float percent) {
    // For a range of -300 to 0, 25 percent gives -300 + 300 * 0.25 = -225.
    float p = std::clamp(percent, 0.0f, 100.0f) / 100;
    setContentOffset({getContentOffset().x, minOffset() + (maxOffset() - minOffset()) * p});
}

void ScrollView::scrollToPercentVertical(float percent, float seconds) {
    float p = std::clamp(percent, 0.0f, 100.0f) / 100;
    setContentOffsetInDuration({getContentOffset().x, minOffset() + (maxOffset() - minOffset()) * p}, seconds);
}

Rect ScrollView::viewRectInWorld() const {
    Size s = getContentSize();
    return nodeToWorldTransform().applyToRect({0, 0, s.width, s.height});
}

// ---- touches ----

void ScrollView::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (!enabled) {
        if (listener_) Director::shared().touchDispatcher().removeListener(listener_.get());
        listener_.reset();
        dragging_ = false;
    } else if (isRunning()) {
        // When the node is not running, onEnter() registers the listener later.
        listen();
    }
}

void ScrollView::onEnter() {
    Node::onEnter();
    listen();
}

void ScrollView::onExit() {
    if (dragging_) {
        dragging_ = false;
        // No release will follow, so a container pulled past an end is put back at once instead of
        // springing.
        if (container_) container_->setPositionY(clampY(container_->getPositionY()));
    }
    Node::onExit();
}

void ScrollView::listen() {
    if (!touchEnabled_) return;
    TouchDispatcher& dispatcher = Director::shared().touchDispatcher();
    // Drops the earlier registration first, so entering again does not leave two listeners moving
    // the container.
    if (listener_) dispatcher.removeListener(listener_.get());
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch& t) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch& t) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch& t) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch& t) { onTouchEnded(t); };
    dispatcher.addListener(listener_.get(), this);
}

bool ScrollView::onTouchBegan(Touch& touch) {
    if (!touchEnabled_ || !container_ || !isVisibleInTree()) return false;
    // isInsideClipsAbove() starts at the parent, so the view's own rectangle needs its own test.
    if (!viewRectInWorld().contains(touch.location) || !isInsideClipsAbove(this, touch.location)) return false;
    startGlide(Glide::None);
    dragging_ = true;
    dragDelta_ = 0;
    dragFrame_ = Director::shared().frameCount();
    return true;
}

void ScrollView::onTouchMoved(Touch& touch) {
    if (!dragging_ || !container_) return;
    // Both points go through the same inverse transform, so the drag follows the finger in a
    // scaled view: at scale 2, 20 world units move the container 10.
    Affine toLocal = worldToNodeTransform();
    float dy = toLocal.apply(touch.location).y - toLocal.apply(touch.previousLocation).y;
    uint64_t frame = Director::shared().frameCount();
    // Several moves may arrive in one frame; their sum is kept, and a new frame starts from zero.
    if (frame != dragFrame_) {
        dragFrame_ = frame;
        dragDelta_ = 0;
    }
    dragDelta_ += dy;
    float y = container_->getPositionY();
    float target = y + dy;
    if (!bounce_) target = clampY(target);
    else if (target != clampY(target)) target = y + dy / 2;     // pulled past an end: it resists
    container_->setPositionY(target);
}

void ScrollView::onTouchEnded(Touch&) {
    if (!dragging_) return;
    dragging_ = false;
    Director& director = Director::shared();
    // A finger that rested before lifting gives no speed. Otherwise 12 units in a frame of 1/60
    // second give 720 units per second.
    bool recent = director.frameCount() - dragFrame_ <= 1;
    float dt = director.lastFrameTime();
    velocity_ = recent && dt > 0 ? dragDelta_ / dt : 0;
    settle();
}

// ---- gliding ----

void ScrollView::startGlide(Glide kind) {
    glide_ = kind;
    if (kind == Glide::None) {
        unschedule(kGlideKey);
        return;
    }
    // Changing from one kind of glide to another keeps the callback already scheduled.
    if (!isScheduled(kGlideKey)) schedule([this](float dt) { step(dt); }, 0, kGlideKey);
}

void ScrollView::settle() {
    if (!container_) return;
    float y = container_->getPositionY();
    // Being past an end takes precedence over the release speed, which is then unused.
    if (y != clampY(y)) {
        setContentOffsetInDuration({container_->getPositionX(), clampY(y)}, kSpringBack);
        return;
    }
    startGlide(std::fabs(velocity_) > kStopSpeed ? Glide::Inertia : Glide::None);
}

void ScrollView::step(float dt) {
    if (!container_ || dragging_) return startGlide(Glide::None);
    if (glide_ == Glide::Animation) {
        animTime_ += dt;
        float p = std::min(1.0f, animTime_ / animDuration_);
        // Fast at first, slowing towards the end: half the time covers 0.75 of the way.
        float eased = 1 - (1 - p) * (1 - p);
        container_->setPositionY(p >= 1 ? animTo_ : animFrom_ + (animTo_ - animFrom_) * eased);
        if (p >= 1) startGlide(Glide::None);
        return;
    }
    float y = container_->getPositionY() + velocity_ * dt;
    // Raising to the power dt makes the decay independent of frame rate: two steps of half a
    // second leave the same 0.05 as one full second.
    velocity_ *= std::pow(kDecayPerSecond, dt);
    float clamped = clampY(y);
    if (clamped != y && !bounce_) {
        container_->setPositionY(clamped);
        return startGlide(Glide::None);
    }
    // Stored before settle(), which reads the position back to find that it lies past the end.
    container_->setPositionY(y);
    if (clamped != y) {
        velocity_ = 0;
        return settle();            // ran past an end: spring back
    }
    if (std::fabs(velocity_) <= kStopSpeed) startGlide(Glide::None);
}

// ---- drawing ----

void ScrollView::visit(Renderer& renderer, const Affine& parentWorld) {
    if (!isVisible()) return;
    if (!clipping_) return Node::visit(renderer, parentWorld);
    Size s = getContentSize();
    // Pushed only after the early returns, so each push meets its pop.
    renderer.pushClip((parentWorld * nodeToParentDrawTransform()).applyToRect({0, 0, s.width, s.height}));
    Node::visit(renderer, parentWorld);
    renderer.popClip();
}

bool isInsideClipsAbove(const Node* node, Vec2 world) {
    for (const Node* p = node ? node->getParent() : nullptr; p; p = p->getParent()) {
        auto* view = dynamic_cast<const ScrollView*>(p);
        if (view && view->isClippingToBounds() && !view->viewRectInWorld().contains(world)) return false;
    }
    return true;
}

}  // namespace eng
