#pragma once
#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace eng {

// Runs its actions together; it lasts as long as the longest. Each finishes at its own end, in the
// order given when several end in the same frame.
class Spawn : public ActionInterval {
public:
    // autoreleased; nullptr if an action is missing or never ends (logged)
    static Spawn* create(const std::vector<Action*>& actions);
    template <typename... Actions>
    static Spawn* create(Actions*... actions) { return create(std::vector<Action*>{actions...}); }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    void detach() override;

private:
    enum class State : uint8_t { Idle, Running, Finished };
    struct Part {
        RefPtr<Action> action;
        State state = State::Idle;
    };

    Spawn(const std::vector<Action*>& actions, float duration);

    std::vector<Part> parts_;
};

}  // namespace eng
