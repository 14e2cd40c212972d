#pragma once
#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace eng {

// Runs an action `times` times in a row, restarting it from the node's state at each round. A frame
// longer than several rounds completes each of them, in order.
class Repeat : public ActionInterval {
public:
    static Repeat* create(Action* action, unsigned times);   // autoreleased; nullptr as Sequence

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    void detach() override;

private:
    Repeat(Action* action, unsigned times);

    RefPtr<Action> inner_;
    unsigned times_;
    unsigned rounds_ = 0;
    bool innerStarted_ = false;
};

}  // namespace eng
