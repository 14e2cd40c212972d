#pragma once
#include "engine/actions/FadeTo.h"

namespace eng {

// Fades the node in, from its current opacity to 255 (fully opaque).
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);   // autoreleased

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

}  // namespace eng
