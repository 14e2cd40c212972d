#pragma once
#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace eng {

// Runs an action again and again until stopped, restarting it from the node's state at each round.
// A long frame completes every round it covers and carries the rest into the next; a round of zero
// length runs once per frame. It never ends, so it runs on its own, not as a step of a container.
class RepeatForever : public Action {
public:
    static RepeatForever* create(Action* action);   // autoreleased; nullptr as Sequence

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    void detach() override;
    bool isDone() const override { return false; }
    bool isFinite() const override { return false; }

private:
    explicit RepeatForever(Action* action) : inner_(action) {}
    bool finishRound();             // false once this action has been stopped meanwhile
    void startRound();

    RefPtr<Action> inner_;
    double elapsed_ = 0;            // time into the running round
    bool innerStarted_ = false;
};

}  // namespace eng
