/*
 * Drives several actions on one node at once. Each update turns the spawn's progress back into
 * seconds and gives every unfinished part its own progress, starting it first if it is Idle. Only
 * Running parts are passed a stop or detach.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace eng {

Spawn* Spawn::create(const std::vector<Action*>& actions) {
    float duration = 0;
    for (const Action* action : actions) {
        if (!acceptsAsStep(action, "Spawn")) return nullptr;
        duration = std::max(duration, action->duration());
    }
    return finishCreate(new (std::nothrow) Spawn(actions, duration));
}

Spawn::Spawn(const std::vector<Action*>& actions, float duration) : ActionInterval(duration) {
    for (Action* action : actions) parts_.push_back({action});
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (Part& part : parts_) part.state = State::Idle;
}

void Spawn::update(float t) {
    float time = t * duration();
    for (Part& part : parts_) {
        if (!target_) return;       // an action stopped this spawn or cleaned up its node
        if (part.state == State::Finished) continue;
        Action* action = part.action.get();
        if (part.state == State::Idle) {
            action->startWithTarget(target_);
            part.state = State::Running;
        }
        // As in Sequence: the longest actions finish only at t == 1, showing an ease's overshoot.
        bool endsWithSpawn = action->duration() >= duration();
        // In a spawn of 2 s, a part of 0.5 s gets 0.4 / 0.5 = 0.8 at t = 0.2; at t = 0.3 the time
        // is 0.6, so it gets its final update(1).
        if (t != 1 && (endsWithSpawn || time < action->duration())) {
            if (action->duration() > 0) action->update(time / action->duration());
            continue;
        }
        action->update(1);
        // The part is still Running during its last update, so a stop from inside it reaches that
        // part too.
        if (!target_) return;
        action->stop();
        part.state = State::Finished;
    }
}

void Spawn::stop() {
    for (Part& part : parts_)
        if (part.state == State::Running) part.action->stop();
    ActionInterval::stop();
}

void Spawn::detach() {
    for (Part& part : parts_)
        if (part.state == State::Running) part.action->detach();
    ActionInterval::detach();
}

}  // namespace eng
