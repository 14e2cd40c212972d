#pragma once
#include "engine/actions/FadeTo.h"

namespace eng {

// Fades the node out, from its current opacity to 0 (invisible).
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);   // autoreleased

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace eng
