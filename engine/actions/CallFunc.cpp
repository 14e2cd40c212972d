/*
 * Keeps a function and runs it from update, on the action's first step.
 */
#include "engine/actions/CallFunc.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> function) {
    return finishCreate(new (std::nothrow) CallFunc(std::move(function)));
}

void CallFunc::update(float) {
    // Calling an empty std::function would throw.
    if (function_) function_();
}

}  // namespace eng
