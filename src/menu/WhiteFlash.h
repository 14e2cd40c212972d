#pragma once
#include "engine/base/Geometry.h"

namespace eng {
class Sprite;
}

// The white flash that answers a payment: the whole screen whitens over 0.2 s, stays 0.2 s and
// fades over 0.5 s. The caller adds the returned sprite where it should cover the screen.
class WhiteFlash {
public:
    static constexpr float kDuration = 0.2f + 0.2f + 0.5f;

    // Autoreleased. With removeWhenDone false the faded sprite stays, invisible, in its parent.
    static eng::Sprite* create(eng::Size visibleSize, bool removeWhenDone);
};
