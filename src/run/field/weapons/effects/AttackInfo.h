#pragma once
#include "engine/base/Geometry.h"

// One area attack: where it is, its box or circle, what it deals to each brick it touches and how
// long it lasts. Owned by the attack it describes.
struct AttackInfo {
    static constexpr int kBox = 0;
    static constexpr int kCircle = 1;

    eng::Vec2 position;                 // centre, in the target layer
    eng::Vec2 anchor{0.5f, 0.5f};
    eng::Size size;                     // the box, or the circle's diameter in both
    int shape = kBox;
    float damage = 0;
    float lifetime = 0;                 // seconds; 0 lasts one physics step
};
