/*
 * Carries one touch from the queue to the listeners that claim it. A press numbers the tree in
 * drawing order and asks enabled listeners from the top down; those that accept become claimants,
 * and the moves and the release go to them alone. Removing a listener marks its entry dead, and
 * dispatchQueued erases dead entries after its events. The callback loops run over separate lists
 * and ask nodeOf before calling, so a listener removed by an earlier callback is skipped.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/Node.h"

namespace eng {

namespace {

// Numbers every node of the tree in drawing order (negative z first, then the node, then the rest).
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next) {
    // The loops below split the children at z 0 and need them sorted. Childless children at z -1,
    // 0 and 2 get numbers 0, 2 and 3, and the node itself 1.
    node->sortChildren();
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) numberInDrawOrder(children[i], order, next);
    order[node] = next++;
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], order, next);
}

}  // namespace

void TouchDispatcher::addListener(TouchListener* listener, Node* node) {
    if (!listener || !node) return;
    listeners_.push_back({listener, node});
}

void TouchDispatcher::removeListener(TouchListener* listener) {
    for (Entry& e : listeners_)
        if (e.listener.get() == listener) e.dead = true;
    // The claim goes too, so a removed listener hears nothing more of the touch, not even a
    // cancel.
    std::erase_if(claimants_, [&](const RefPtr<TouchListener>& c) { return c.get() == listener; });
}

void TouchDispatcher::removeListenersOf(const Node* node) {
    for (Entry& e : listeners_) {
        if (e.node != node || e.dead) continue;
        e.dead = true;
        std::erase_if(claimants_, [&](const RefPtr<TouchListener>& c) { return c == e.listener; });
    }
}

Node* TouchDispatcher::nodeOf(const TouchListener* listener) const {
    for (const Entry& e : listeners_)
        if (e.listener.get() == listener && !e.dead) return e.node;
    return nullptr;
}

void TouchDispatcher::queueBegan(Vec2 location) { queue_.push_back({Phase::Began, location}); }
void TouchDispatcher::queueMoved(Vec2 location) { queue_.push_back({Phase::Moved, location}); }
void TouchDispatcher::queueEnded(Vec2 location) { queue_.push_back({Phase::Ended, location}); }

void TouchDispatcher::setEnabled(bool enabled) {
    // Claims are cancelled only on the change from enabled to disabled; repeating the call does
    // nothing more.
    if (enabled_ && !enabled) cancelClaims();
    enabled_ = enabled;
}

void TouchDispatcher::clear() {
    listeners_.clear();
    claimants_.clear();
    queue_.clear();
    down_ = false;
}

void TouchDispatcher::cancelClaims() {
    auto claimants = std::move(claimants_);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    claimants_.clear();
    for (auto& c : claimants) {
        RefPtr<Node> node = nodeOf(c.get());
        if (node && c->onTouchCancelled) c->onTouchCancelled(touch_);
    }
    // Later moves and the release of this touch are now ignored until a new press.
    down_ = false;
}

void TouchDispatcher::dispatchQueued(Node* root) {
    std::vector<Event> events;
    // Taken before the enabled check, so events queued while disabled are discarded and do not
    // fire later.
    events.swap(queue_);
    if (!enabled_) return;
    for (const Event& e : events) {
        switch (e.phase) {
            case Phase::Began: began(root, e.location); break;
            case Phase::Moved: moved(e.location); break;
            case Phase::Ended: ended(e.location); break;
        }
    }
    std::erase_if(listeners_, [](const Entry& e) { return e.dead; });
}

void TouchDispatcher::began(Node* root, Vec2 location) {
    // One touch at a time: a press while one is down means its release was lost. Where that finger
    // left is unknown, so its claimants are told it was cancelled, not released.
    if (down_) cancelClaims();
    // All three locations start equal, so delta() is zero in onTouchBegan.
    touch_ = Touch{0, location, location, location};
    down_ = true;
    claimants_.clear();
    if (!root) return;

    // Rebuilt for each press, so changes of z or parent since the last one count. A node not under
    // `root` gets no number, and its listener is not asked.
    std::unordered_map<const Node*, int> order;
    int next = 0;
    numberInDrawOrder(root, order, next);
    std::vector<std::pair<int, size_t>> candidates;     // (draw order, index of addition)
    for (size_t i = 0; i < listeners_.size(); ++i) {
        const Entry& e = listeners_[i];
        if (e.dead || !e.node->isRunning() || !e.listener->isEnabled()) continue;
        auto it = order.find(e.node);
        if (it != order.end()) candidates.push_back({it->second, i});
    }
    // Topmost first; on one node, the listener added first.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // The listeners are copied out with a reference each, because a callback may add listeners and
    // so move the storage of listeners_.
    std::vector<RefPtr<TouchListener>> ordered;
    for (auto& c : candidates) ordered.push_back(listeners_[c.second].listener);
    for (auto& listener : ordered) {
        RefPtr<Node> node = nodeOf(listener.get());     // a callback may remove its own node
        if (!node || !listener->onTouchBegan) continue;
        if (!listener->onTouchBegan(touch_)) continue;
        claimants_.push_back(listener);
        // Several listeners can share a touch: if the top one claims without swallowing and the
        // second claims and swallows, both get the moves and a third is never asked.
        if (listener->isSwallowTouches()) break;
    }
}

void TouchDispatcher::moved(Vec2 location) {
    if (!down_) return;
    touch_.previousLocation = touch_.location;
    touch_.location = location;
    // A copy, since a callback that removes a listener erases from claimants_.
    auto claimants = claimants_;
    for (auto& c : claimants) {
        RefPtr<Node> node = nodeOf(c.get());
        if (node && c->onTouchMoved) c->onTouchMoved(touch_);
    }
}

void TouchDispatcher::ended(Vec2 location) {
    if (!down_) return;
    touch_.previousLocation = touch_.location;
    touch_.location = location;
    // Cleared before the callbacks, so isTouchDown() is already false inside onTouchEnded.
    down_ = false;
    auto claimants = std::move(claimants_);
    claimants_.clear();
    for (auto& c : claimants) {
        RefPtr<Node> node = nodeOf(c.get());
        if (node && c->onTouchEnded) c->onTouchEnded(touch_);
    }
}

}  // namespace eng
