/*
 * Plays a drag as queued touch events: start() queues the beginning, and each step() one move
 * until the last also queues the end.
 */
#include "engine/automation/TouchDrag.h"

#include <algorithm>

#include "engine/input/TouchDispatcher.h"

namespace eng {

void TouchDrag::start(TouchDispatcher& touches, Vec2 from, Vec2 to, long long frames) {
    active_ = true;
    from_ = from;
    to_ = to;
    frames_ = std::max(1LL, frames);
    done_ = 0;
    touches.queueBegan(from_);
}

bool TouchDrag::step(TouchDispatcher& touches) {
    if (!active_) return false;
    // Counted before dividing, so the first step already moves: over 4 frames t is 0.25, 0.5,
    // 0.75, then to_ itself is used.
    ++done_;
    const bool last = done_ >= frames_;
    const float t = static_cast<float>(done_) / static_cast<float>(frames_);
    touches.queueMoved(last ? to_ : from_ + (to_ - from_) * t);
    if (last) {
        touches.queueEnded(to_);
        active_ = false;
    }
    return true;
}

}  // namespace eng
