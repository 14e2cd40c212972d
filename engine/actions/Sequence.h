#pragma once
#include <cstddef>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace eng {

// Runs its steps one after another; each starts from the state the one before left. A frame that
// crosses several steps finishes every crossed step in order, so an instant step (a call, a removal)
// runs exactly once, when its time is passed. Stopping the sequence from inside a step ends it there.
class Sequence : public ActionInterval {
public:
    // autoreleased; nullptr if a step is missing or never ends (logged). No steps: done at once.
    static Sequence* create(const std::vector<Action*>& steps);
    template <typename... Steps>
    static Sequence* create(Steps*... steps) { return create(std::vector<Action*>{steps...}); }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    void detach() override;

private:
    Sequence(const std::vector<Action*>& steps, float duration);

    std::vector<RefPtr<Action>> steps_;
    std::vector<float> ends_;       // time from the start at which each step ends
    size_t current_ = 0;            // the first step not finished
    bool currentStarted_ = false;
};

}  // namespace eng
