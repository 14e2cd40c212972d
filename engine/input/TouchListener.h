#pragma once
#include <functional>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace eng {

// A one-touch-at-a-time listener. Answering true in onTouchBegan claims the touch: this listener then
// gets its moved and ended events. A swallowing listener's claim hides the touch from those below.
class TouchListener : public Ref {
public:
    static TouchListener* create();

    std::function<bool(Touch&)> onTouchBegan;
    std::function<void(Touch&)> onTouchMoved;
    std::function<void(Touch&)> onTouchEnded;
    std::function<void(Touch&)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    TouchListener() = default;
    bool swallow_ = false;
    bool enabled_ = true;
};

}  // namespace eng
