#include "engine/actions/RepeatForever.h"

#include <algorithm>
#include <cmath>

namespace eng {

RepeatForever* RepeatForever::create(Action* action) {
    if (!acceptsAsStep(action, "RepeatForever")) return nullptr;
    return finishCreate(new (std::nothrow) RepeatForever(action));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    innerStarted_ = false;
}

void RepeatForever::startRound() {
    if (innerStarted_) return;
    inner_->startWithTarget(target_);
    innerStarted_ = true;
}

bool RepeatForever::finishRound() {
    startRound();
    inner_->update(1);
    if (!target_) return false;     // the round stopped this action or cleaned up its node
    inner_->stop();
    innerStarted_ = false;
    return true;
}

void RepeatForever::step(float dt) {
    if (!target_) return;
    double round = inner_->duration();
    if (round <= 0) {
        finishRound();              // no time to fill: once per frame, never a loop
        return;
    }
    elapsed_ += dt;
    if (elapsed_ >= round) {
        // Count the rounds covered by division: subtracting a short round from a long frame one at a
        // time could stall on rounding.
        double rounds = std::floor(elapsed_ / round);
        elapsed_ = std::clamp(elapsed_ - rounds * round, 0.0, std::nextafter(round, 0.0));
        for (double i = 0; i < rounds; ++i)
            if (!finishRound()) return;
    }
    startRound();
    inner_->update(static_cast<float>(elapsed_ / round));
}

void RepeatForever::stop() {
    if (innerStarted_) inner_->stop();
    innerStarted_ = false;
    Action::stop();
}

void RepeatForever::detach() {
    if (innerStarted_) inner_->detach();
    Action::detach();
}

}  // namespace eng
