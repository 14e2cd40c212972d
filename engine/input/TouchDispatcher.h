#pragma once
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"

namespace eng {

class Node;

// Delivers the one touch to listeners at their node's scene-graph priority: the node drawn on top is
// asked first. Listeners of nodes outside the running scene are skipped. Events are queued by the
// window or a script and dispatched at the start of the next frame. A listener's node is held while
// its callback runs, so the callback may remove it. A press while a touch is down cancels that touch
// first (the window lost its release).
class TouchDispatcher {
public:
    enum class Phase { Began, Moved, Ended };
    struct Event { Phase phase; Vec2 location; };

    void addListener(TouchListener* listener, Node* node);
    void removeListener(TouchListener* listener);
    void removeListenersOf(const Node* node);
    size_t listenerCount() const { return listeners_.size(); }

    void queueBegan(Vec2 location);
    void queueMoved(Vec2 location);
    void queueEnded(Vec2 location);
    void dispatchQueued(Node* root);
    const std::vector<Event>& queued() const { return queue_; }     // not yet dispatched (recording)
    void dropQueued() { queue_.clear(); }
    // While disabled (a scene transition) queued events are dropped and a claimed touch is cancelled.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isTouchDown() const { return down_; }
    void clear();

private:
    struct Entry { RefPtr<TouchListener> listener; Node* node; bool dead = false; };

    void began(Node* root, Vec2 location);
    void moved(Vec2 location);
    void ended(Vec2 location);
    void cancelClaims();
    Node* nodeOf(const TouchListener* listener) const;     // null once removed

    std::vector<Entry> listeners_;
    std::vector<RefPtr<TouchListener>> claimants_;
    std::vector<Event> queue_;
    Touch touch_;
    bool down_ = false;
    bool enabled_ = true;
};

}  // namespace eng
