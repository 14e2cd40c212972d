/*
 * Keeps a tree of retained children and carries enter, exit, cleanup and drawing down through it.
 * Every child gains its parent through insertChild and, while the parent lives, loses it through
 * detachChild, so the reference count, parent link, arrival number and running state change
 * together. Sorting is put off: changes only clear a flag, and visit sorts before it draws.
 * Timers, actions and touch listeners live in the shared Director's managers, filed under the
 * node, so cleanup and the destructor both have to withdraw them there.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/PortableMath.h"
#include "engine/input/Controls.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace eng {

namespace {
// One counter for all parents, raised before each use, so a later number means a later arrival
// whichever parent the node is under.
uint64_t arrivals = 0;
}

Node* Node::create() {
    auto* node = new (std::nothrow) Node();
    return finishCreate(node, node && node->init());
}

Node::Node() = default;

// A child may outlive its parent through another reference, so its parent link is cleared before
// the release. No onExit runs here. What is still registered under this address is withdrawn
// before the memory goes, and the body forgets its owner because others may hold it too.
Node::~Node() {
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    Director& director = Director::shared();
    director.scheduler().unscheduleAll(this);
    director.actionManager().removeAllActionsFromTarget(this);
    director.touchDispatcher().removeListenersOf(this);
    Controls::shared().removeBackHandlersOf(this);
    Controls::shared().releaseMoveOwner(this);
    if (physicsBody_) physicsBody_->onDetach();
}

// ---- tree ----

void Node::insertChild(Node* child, int localZOrder) {
    // Balanced by the release in detachChild or in the destructor; children_ itself holds bare
    // pointers.
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = ++arrivals;
    children_.push_back(child);
    childrenSorted_ = false;
    // Comes last, so an onEnter handler finds the child already linked, with its parent and
    // z-order set.
    if (running_) child->onEnter();
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) return;
    if (child->parent_) {
        log(LogLevel::Error, "addChild: node '%s' already has a parent", child->name_.c_str());
        return;
    }
    if (child == this) return;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // Set before the add, so the child's onEnter can already read the tag.
    if (child) child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->name_ = name;
    addChild(child, localZOrder);
}

void Node::detachChild(size_t index, bool cleanup) {
    Node* child = children_[index];
    RefPtr<Node> keep(child);       // onExit handlers may drop other references
    if (running_) child->onExit();
    // Without cleanup, timers and actions stay registered, which lets a node be moved to another
    // parent with them intact.
    if (cleanup) child->cleanup();
    // Cleared only after onExit and cleanup, whose handlers may still need the parent.
    child->parent_ = nullptr;
    // Searched again because the handlers above may have changed or sorted the list, leaving the
    // index stale.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Works from the back, so erasing shifts no other child, and tests the list again each time, so
// children added by a handler go too. It calls detachChild directly: an override of removeChild is
// not consulted.
void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

// Looks at direct children only. With duplicate tags the first in the list wins, and sorting can
// change which one that is.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

// Climbs to the root and returns null when that root is not a Scene, as in a detached subtree.
Scene* Node::getScene() const {
    const Node* node = this;
    while (node->parent_) node = node->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    child->setLocalZOrder(localZOrder);
}

void Node::setLocalZOrder(int z) {
    // Setting the same z-order again keeps the node's place among its equals; raiseAmongEqualZ is
    // the way to move it.
    if (z == localZOrder_) return;
    localZOrder_ = z;
    // Like a new arrival: among equal z-orders it now comes last.
    orderOfArrival_ = ++arrivals;
    if (parent_) parent_->childrenSorted_ = false;
}

void Node::raiseAmongEqualZ() {
    orderOfArrival_ = ++arrivals;
    if (parent_) parent_->childrenSorted_ = false;
}

// For example, children with (z, arrival) of (0, 5), (-1, 9) and (0, 3) end up as (-1, 9), (0, 3),
// (0, 5).
void Node::sortChildren() {
    if (childrenSorted_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenSorted_ = true;
}

// ---- lifecycle ----

void Node::onEnter() {
    // Set first, so a child added by a handler from here on enters through insertChild; the loop
    // below then skips it as already running.
    running_ = true;
    if (physicsBody_) physicsBody_->onEnter();
    // A retained copy, since handlers may add or remove children during the loop. The parent test
    // passes over those that have left meanwhile.
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (auto& child : children)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onExit() {
    // Cleared first, so a child added while the node is leaving is not entered.
    running_ = false;
    listeners_.clear();
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (auto& child : children)
        if (child->parent_ == this && child->running_) child->onExit();
    if (physicsBody_) physicsBody_->onExit();
}

// Does not look at running_, so it also works on a subtree that never entered a scene.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Director::shared().touchDispatcher().removeListenersOf(this);
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (auto& child : children) child->cleanup();
}

// Only a flag changes; timers and actions stay registered.
void Node::pause() { paused_ = true; }
void Node::resume() { paused_ = false; }

// ---- transform ----

void Node::setPosition(Vec2 position) {
    // An unchanged position leaves transformVersion_ alone, so whoever compares versions sees no
    // change.
    if (position == position_) return;
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    if (anchor == anchor_) return;
    anchor_ = anchor;
    markTransformDirty();
}

void Node::setContentSize(Size size) {
    if (size == contentSize_) return;
    contentSize_ = size;
    markTransformDirty();
}

void Node::setScale(float scale) {
    // Writes both fields directly, so overrides of setScaleX and setScaleY are not called from
    // here.
    scaleX_ = scaleY_ = scale;
    markTransformDirty();
}

void Node::setScaleX(float sx) {
    scaleX_ = sx;
    markTransformDirty();
}

void Node::setScaleY(float sy) {
    scaleY_ = sy;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

// Scales, then rotates, then moves the anchor point onto position_. At 90 degrees and scale 1, c
// is about 0 and s is 1, so the point (0, 1) turns to (1, 0): up becomes right.
Affine Node::nodeToParentTransform() const {
    // Clockwise rotation in a y-up space.
    float radians = rotation_ * static_cast<float>(std::numbers::pi) / 180.0f;
    float c = 1, s = 0;
    if (rotation_ != 0) { c = portableCos(radians); s = portableSin(radians); }
    Affine m;
    m.a = c * scaleX_;
    m.b = -s * scaleX_;
    m.c = s * scaleY_;
    m.d = c * scaleY_;
    float ax = anchor_.x * contentSize_.width, ay = anchor_.y * contentSize_.height;
    // With position (100, 50), anchor (0.5, 0.5), size 40 x 20, scale 2 and no rotation, the
    // anchor offset is (20, 10) and the origin lands at (100 - 40, 50 - 20) = (60, 30).
    m.tx = position_.x - (m.a * ax + m.c * ay);
    m.ty = position_.y - (m.b * ax + m.d * ay);
    return m;
}

Affine Node::nodeToWorldTransform() const {
    Affine m = nodeToParentTransform();
    // The parent's matrix goes on the left, so the child's own transform applies first. Nothing is
    // cached: each call climbs to the root.
    for (const Node* p = parent_; p; p = p->parent_) m = p->nodeToParentTransform() * m;
    return m;
}

// Covers the node's own content size; children reaching beyond it do not count.
Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Rect Node::getWorldBoundingBox() const {
    return nodeToWorldTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

// ---- appearance ----

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// The flag that matters is the parent's, not this node's, and the climb ends at the first ancestor
// that does not cascade. An opacity of 128 under a cascading parent displayed at 128 gives about
// 64.
uint8_t Node::getDisplayedOpacity() const {
    if (parent_ && parent_->cascadeOpacity_) return mulChannel(opacity_, parent_->getDisplayedOpacity());
    return opacity_;
}

Color3B Node::getDisplayedColor() const {
    if (!parent_ || !parent_->cascadeColor_) return color_;
    Color3B p = parent_->getDisplayedColor();
    return {mulChannel(color_.r, p.r), mulChannel(color_.g, p.g), mulChannel(color_.b, p.b)};
}

// ---- scheduling ----

void Node::scheduleUpdate() { Director::shared().scheduler().scheduleUpdate(this); }
void Node::unscheduleUpdate() { Director::shared().scheduler().unscheduleUpdate(this); }

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    Director::shared().scheduler().scheduleOnce(std::move(callback), this, key, delay);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    Director::shared().scheduler().schedule(std::move(callback), this, key, interval, repeat, delay);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::kRepeatForever, 0, key);
}

void Node::unschedule(const std::string& key) { Director::shared().scheduler().unschedule(key, this); }

void Node::unscheduleAllCallbacks() { Director::shared().scheduler().unscheduleAll(this); }

bool Node::isScheduled(const std::string& key) const {
    return Director::shared().scheduler().isScheduled(key, this);
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    Director::shared().actionManager().addAction(action, this);
    return action;
}

void Node::stopAllActions() { Director::shared().actionManager().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { Director::shared().actionManager().removeAction(action); }
void Node::stopActionByTag(int tag) { Director::shared().actionManager().removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { Director::shared().actionManager().removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const {
    return Director::shared().actionManager().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::shared().actionManager().numberOfRunningActions(this);
}

// ---- components ----

void Node::setPhysicsBody(Component* body) {
    if (physicsBody_) {
        // The old body exits before it detaches, so owner() still answers during its onExit; the
        // new one attaches before it enters for the same reason.
        if (running_) physicsBody_->onExit();
        physicsBody_->onDetach();
    }
    physicsBody_ = body;
    if (!body) return;
    body->onAttach(this);
    if (running_) body->onEnter();
}

// ---- drawing ----

void Node::visit(Renderer& renderer, const Affine& parentWorld) {
    // A hidden node hides its whole subtree, whatever the children's own flags say.
    if (!visible_) return;
    sortChildren();
    Affine world = parentWorld * nodeToParentTransform();
    size_t i = 0;
    // Relies on the sort above, as it stops at the first z-order of 0 or more. The index carries
    // on into the second loop: with z-orders -1, 0 and 2, the first child is drawn, then this
    // node, then the other two.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world);
}

}  // namespace eng
