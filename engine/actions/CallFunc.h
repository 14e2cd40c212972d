#pragma once
#include <functional>

#include "engine/actions/Action.h"

namespace eng {

// Calls a function once, when its time comes. The function may stop actions or remove the node.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);   // autoreleased; an empty one does nothing

    void update(float t) override;

private:
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}

    std::function<void()> function_;
};

}  // namespace eng
