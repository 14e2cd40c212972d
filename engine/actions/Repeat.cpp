#include "engine/actions/Repeat.h"

#include <algorithm>
#include <cmath>

namespace eng {

Repeat* Repeat::create(Action* action, unsigned times) {
    if (!acceptsAsStep(action, "Repeat")) return nullptr;
    return finishCreate(new (std::nothrow) Repeat(action, times));
}

Repeat::Repeat(Action* action, unsigned times)
    : ActionInterval(action->duration() * static_cast<float>(times)), inner_(action), times_(times) {}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    rounds_ = 0;
    innerStarted_ = false;
}

void Repeat::update(float t) {
    if (times_ == 0) return;
    float round = inner_->duration();
    // Progress in rounds: its whole part counts the rounds due, the rest is the running round. The
    // last round finishes only at t == 1, so an ease's overshoot past 1 shows in it.
    double progress = t == 1 ? times_ : round > 0 ? double(t) * times_ : 0.0;
    unsigned due = t == 1 ? times_ : static_cast<unsigned>(std::clamp(std::floor(progress), 0.0, times_ - 1.0));
    while (target_ && rounds_ < times_) {
        if (!innerStarted_) {
            inner_->startWithTarget(target_);
            innerStarted_ = true;
        }
        if (rounds_ >= due) {
            if (round > 0) inner_->update(static_cast<float>(progress - rounds_));
            return;
        }
        inner_->update(1);
        if (!target_) return;       // the round stopped this repeat or cleaned up its node
        inner_->stop();
        innerStarted_ = false;
        ++rounds_;
    }
}

void Repeat::stop() {
    if (innerStarted_) inner_->stop();
    innerStarted_ = false;
    ActionInterval::stop();
}

void Repeat::detach() {
    if (innerStarted_) inner_->detach();
    ActionInterval::detach();
}

}  // namespace eng
