/*
 * Runs per-frame updates and then timers for nodes that are running and not paused. Scheduling
 * appends an entry marked fresh, markFrameStart clears the mark, and update skips entries that
 * still carry it, so markFrameStart has to come before update in a frame. Unscheduling just marks
 * entries dead; the sweep at the end of update removes them, so indexes and timer pointers stay
 * valid while callbacks run. timersOf_ borrows pointers that timers_ owns.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

// A null target has no node to wait for, so its timers are free to tick.
bool Scheduler::canTick(const Node* target) {
    return target == nullptr || (target->isRunning() && !target->isPaused());
}

void Scheduler::scheduleUpdate(Node* target) {
    if (isUpdateScheduled(target)) return;
    updates_.push_back({target});
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (Update& u : updates_)
        if (u.target == target) u.dead = true;
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    return std::any_of(updates_.begin(), updates_.end(),
                       [&](const Update& u) { return u.target == target && !u.dead; });
}

void Scheduler::schedule(Callback callback, Node* target, const std::string& key, float interval,
                         unsigned repeat, float delay) {
    // The replaced timer is only marked dead, so two timers can share a key until the sweep;
    // lookups by key must skip dead ones.
    unschedule(key, target);
    auto timer = std::make_unique<Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    timer->delayDone = timer->delay <= 0;
    timersOf_[target].push_back(timer.get());
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, const Node* target) {
    auto found = timersOf_.find(target);
    if (found == timersOf_.end()) return;
    for (Timer* t : found->second)
        if (t->key == key) t->dead = true;
}

void Scheduler::unscheduleAll(const Node* target) {
    auto found = timersOf_.find(target);
    if (found != timersOf_.end())
        for (Timer* t : found->second) t->dead = true;
    for (Update& u : updates_)
        if (u.target == target) u.dead = true;
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    auto found = timersOf_.find(target);
    if (found == timersOf_.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [&](const Timer* t) { return t->key == key && !t->dead; });
}

void Scheduler::forget(Timer* timer) {
    auto found = timersOf_.find(timer->target);
    if (found == timersOf_.end()) return;
    std::erase(found->second, timer);
    if (found->second.empty()) timersOf_.erase(found);
}

void Scheduler::tick(Timer& timer, float dt) {
    timer.elapsed += dt;
    auto fire = [&](float passed) {
        // Counted before the call: with repeat 2 the third firing marks the timer dead, and
        // isScheduled already answers false inside that callback.
        ++timer.fired;
        if (timer.repeat != kRepeatForever && timer.fired > timer.repeat) timer.dead = true;
        // The callback may unschedule or replace this very timer: keep a copy alive for the call.
        Callback callback = timer.callback;
        callback(passed);
    };
    bool firedThisFrame = false;
    if (!timer.delayDone) {
        if (timer.elapsed < timer.delay) return;
        timer.delayDone = true;
        // The time past the delay carries over. With delay 1, interval 0.5 and elapsed 2.2, this
        // fires once with 1, then the loop below fires twice with 0.5 and leaves 0.2.
        timer.elapsed -= timer.delay;
        fire(timer.delay);
        firedThisFrame = true;
    }
    if (timer.interval <= 0) {
        // An interval of 0 means once per frame, with the time since the last firing.
        if (!firedThisFrame && !timer.dead) {
            float passed = timer.elapsed;
            timer.elapsed = 0;
            fire(passed);
        }
        return;
    }
    // A long frame fires as many times as whole intervals fit, in order, while the node still runs;
    // the intervals left when it leaves or pauses were time away, which does not count.
    while (!timer.dead && timer.elapsed >= timer.interval) {
        if (!canTick(timer.target)) {
            // Keeps the part interval only: at interval 0.5 and elapsed 1.7, a first callback that
            // pauses the node leaves 1.2, cut here to 0.2.
            timer.elapsed = std::fmod(timer.elapsed, timer.interval);
            return;
        }
        timer.elapsed -= timer.interval;
        fire(timer.interval);
    }
}

void Scheduler::markFrameStart() {
    for (Update& u : updates_) u.fresh = false;
    for (auto& t : timers_) t->fresh = false;
}

void Scheduler::update(float dt) {
    for (size_t i = 0; i < updates_.size(); ++i) {
        // Copied because update may schedule another node, and the growing vector would invalidate
        // a reference.
        Update u = updates_[i];
        if (u.fresh || u.dead || !canTick(u.target)) continue;
        RefPtr<Node> keep(u.target);    // it may remove itself from the tree
        u.target->update(dt);
    }
    for (size_t i = 0; i < timers_.size(); ++i) {
        Timer& timer = *timers_[i];
        if (timer.fresh || timer.dead || !canTick(timer.target)) continue;
        RefPtr<Node> keep(timer.target);
        tick(timer, dt);
    }
    std::erase_if(updates_, [](const Update& u) { return u.dead; });
    std::erase_if(timers_, [this](const std::unique_ptr<Timer>& t) {
        // Must precede the erase, since forget reads the timer's target to find its map entry.
        if (t->dead) forget(t.get());
        return t->dead;
    });
}

}  // namespace eng
