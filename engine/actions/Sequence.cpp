#include "engine/actions/Sequence.h"

namespace eng {

Sequence* Sequence::create(const std::vector<Action*>& steps) {
    float duration = 0;
    for (const Action* step : steps) {
        if (!acceptsAsStep(step, "Sequence")) return nullptr;
        duration += step->duration();
    }
    return finishCreate(new (std::nothrow) Sequence(steps, duration));
}

Sequence::Sequence(const std::vector<Action*>& steps, float duration) : ActionInterval(duration) {
    float end = 0;
    for (Action* step : steps) {
        steps_.emplace_back(step);
        end += step->duration();
        ends_.push_back(end);
    }
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(float t) {
    float time = t * duration();
    while (target_ && current_ < steps_.size()) {
        Action* step = steps_[current_].get();
        if (!currentStarted_) {
            step->startWithTarget(target_);
            currentStarted_ = true;
        }
        // A step that ends with the sequence finishes only at t == 1: an overshooting ease takes t
        // past 1 and back, and that step shows the overshoot.
        bool endsWithSequence = ends_[current_] >= duration();
        if (t != 1 && (endsWithSequence || time < ends_[current_])) {
            // A zero-length step waits for its time (an ease can take t below 0 first).
            float begin = current_ == 0 ? 0 : ends_[current_ - 1];
            if (step->duration() > 0) step->update((time - begin) / step->duration());
            return;
        }
        step->update(1);
        if (!target_) return;       // the step stopped this sequence or cleaned up its node
        step->stop();
        ++current_;
        currentStarted_ = false;
    }
}

void Sequence::stop() {
    if (currentStarted_ && current_ < steps_.size()) steps_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::detach() {
    if (currentStarted_ && current_ < steps_.size()) steps_[current_]->detach();
    ActionInterval::detach();
}

}  // namespace eng
