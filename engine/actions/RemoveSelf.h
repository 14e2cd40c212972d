#pragma once
#include "engine/actions/Action.h"

namespace eng {

// Removes its node from the parent, by default with cleanup (which stops the node's actions, this
// one's container included).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);   // autoreleased

    void update(float t) override;

private:
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}

    bool cleanup_;
};

}  // namespace eng
