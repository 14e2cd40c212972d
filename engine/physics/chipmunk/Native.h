#pragma once
// The Chipmunk side of the physics classes; included only by the back-end files beside it.
#include <chipmunk/chipmunk.h>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

struct PhysicsShape::Native {
    cpShape* shape = nullptr;
};

struct PhysicsBody::Native {
    cpBody* body = nullptr;
    Vec2 scale{1, 1};           // the scale the shapes are built at
    Vec2 placedOrigin;          // where the node put the origin at the last placement or write-back
    float placedAngle = 0;
    cpVect positionBeforeStep = cpvzero;
};

struct PhysicsWorld::Native {
    cpSpace* space = nullptr;
};

inline cpVect toCp(Vec2 v) { return cpv(v.x, v.y); }
inline Vec2 fromCp(cpVect v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

}  // namespace eng
