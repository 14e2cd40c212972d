#pragma once
// The Chipmunk side of the physics classes; included only by the back-end files beside it.
#include <chipmunk/chipmunk.h>
// The structures themselves, for the per-step loops: a body's position and the space's array of awake
// dynamic bodies read in place, with no call into the library per body.
#include <chipmunk/chipmunk_structs.h>

#include <cstdint>

#include "engine/base/Affine.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

struct PhysicsShape::Native {
    cpShape* shape = nullptr;
};

struct PhysicsBody::Native {
    cpBody* body = nullptr;
    bool moving = true;         // Chipmunk's type is dynamic (the body's own flag switches at a step boundary)
    Vec2 scale{1, 1};           // the scale the shapes are built at
    // The node's transform at the last placement or write-back, and what writing back needs of it.
    uint64_t chainVersion = 0;
    bool dirty = true;          // the offset changed since
    Affine parentInverse;
    Vec2 turnedOffset;          // the offset in the parent's space
    cpVect positionBeforeStep = cpvzero;
};

struct PhysicsWorld::Native {
    cpSpace* space = nullptr;
};

inline cpVect toCp(Vec2 v) { return cpv(v.x, v.y); }
inline Vec2 fromCp(cpVect v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

}  // namespace eng
