#pragma once
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Node;

// Per-frame updates and keyed timers of nodes. A target's timers tick only while the node is running
// (in the running scene) and not paused; time does not accumulate meanwhile. Timers fire in the
// order they were scheduled, after every per-frame update of the frame. A target is held while its
// update or callback runs, so it may remove itself from the tree. An update or timer added during a
// frame (from a touch, an update, a callback) starts in the next one: the time of the frame it was
// added in had passed before it existed.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = UINT_MAX;

    // target->update(dt) every frame, in the order targets were added.
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    bool isUpdateScheduled(const Node* target) const;

    // Fires first after `delay` (or after `interval` when delay is 0), then every `interval`,
    // `repeat` more times (kRepeatForever: until unscheduled). An interval of 0 fires once per frame.
    // The callback receives the time since its last firing. Scheduling a key the target already
    // uses replaces that timer.
    void schedule(Callback callback, Node* target, const std::string& key, float interval,
                  unsigned repeat, float delay);
    void scheduleOnce(Callback callback, Node* target, const std::string& key, float delay) {
        schedule(std::move(callback), target, key, 0, 0, delay);
    }
    void unschedule(const std::string& key, const Node* target);
    void unscheduleAll(const Node* target);    // its update and every timer
    bool isScheduled(const std::string& key, const Node* target) const;

    void markFrameStart();      // what is scheduled now takes part in the coming frame
    void update(float dt);

private:
    struct Timer {
        Callback callback;
        Node* target;
        std::string key;
        float interval, delay;
        unsigned repeat;
        float elapsed = 0;
        unsigned fired = 0;
        bool delayDone;
        bool fresh = true;      // scheduled since the frame began
        bool dead = false;
    };
    struct Update {
        Node* target;
        bool fresh = true;
        bool dead = false;
    };

    void tick(Timer& timer, float dt);
    void forget(Timer* timer);
    static bool canTick(const Node* target);

    std::vector<std::unique_ptr<Timer>> timers_;    // in the order scheduled
    // Each target's timers, dead ones included until the frame's end: replacing, unscheduling or
    // cleaning up one node's timers looks at its own, not at every node's (a boss that dies holding a
    // thousand arrows schedules a thousand).
    std::unordered_map<const Node*, std::vector<Timer*>> timersOf_;
    std::vector<Update> updates_;
};

}  // namespace eng
