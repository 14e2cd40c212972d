#pragma once
#include "engine/actions/Action.h"

namespace eng {

// Runs a ProgressBar's percentage from where it is to `percentage` (on any other node: nothing).
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percentage);     // autoreleased

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ProgressTo(float duration, float percentage) : ActionInterval(duration), to_(percentage) {}
    float from_ = 0, to_;
};

}  // namespace eng
