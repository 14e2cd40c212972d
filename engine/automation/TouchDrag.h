#pragma once
#include "engine/base/Geometry.h"

namespace eng {

class TouchDispatcher;

// A drag in a straight line over a whole number of frames, as the script runner's `drag` plays it and
// any other automation may: the touch begins at `from` when started, then each frame moves one even
// step along the line, the last step exactly onto `to` (so no rounding leaves it short), and ends there
// in that same frame.
class TouchDrag {
public:
    // Queues the touch's start; `frames` below 1 count as 1.
    void start(TouchDispatcher& touches, Vec2 from, Vec2 to, long long frames);
    // Queues this frame's move (and, with the last, the end). False, queuing nothing, when no drag is on.
    bool step(TouchDispatcher& touches);
    bool active() const { return active_; }

private:
    bool active_ = false;
    Vec2 from_, to_;
    long long frames_ = 0, done_ = 0;
};

}  // namespace eng
