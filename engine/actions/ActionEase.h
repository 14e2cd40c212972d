#pragma once
#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace eng {

// Runs an interval action along a curve of its progress. Every ease maps 0 to 0 and 1 to 1 exactly,
// so the eased action starts and ends where it would without the ease.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    void detach() override;

    ActionInterval* inner() const { return inner_.get(); }
    virtual float ease(float t) const = 0;     // the curve, for t strictly between 0 and 1

protected:
    static constexpr float kBackOvershoot = 1.70158f;   // the back eases' pull: about 10% of the way

    explicit ActionEase(ActionInterval* inner);
    // Autoreleased ease of `inner`; nullptr (logged) when inner is missing.
    template <typename E, typename... Args>
    static E* wrap(const char* kind, ActionInterval* inner, Args... args) {
        if (!acceptsAsStep(inner, kind)) return nullptr;
        return finishCreate(new (std::nothrow) E(inner, args...));
    }

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace eng
