#pragma once
#include "engine/base/Geometry.h"

// One brick of a wave: the centre of the brick in play (design units) and its brick type (0-15 in every
// layout). Plain data, so layouts can be constexpr tables and callers own their copies.
struct BrickSpawnInfo {
    eng::Vec2 position;
    int type = 0;
};
