#pragma once
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

class PhysicsBody;

// What a shape is made of. Bodies built without one get the default.
struct PhysicsMaterial {
    float density = 0.1f;       // mass per square unit (dynamic bodies)
    float restitution = 0.5f;   // bounciness; two shapes bounce with the product of theirs
    float friction = 0.5f;
};
inline constexpr PhysicsMaterial kDefaultMaterial{};

// One piece of a body's outline, in its node's space relative to the body's origin (see
// PhysicsBody). Owned by its body; the pointer stays valid as long as the body does.
class PhysicsShape {
public:
    enum class Kind { Circle, Polygon, Segment };

    PhysicsShape(const PhysicsShape&) = delete;
    PhysicsShape& operator=(const PhysicsShape&) = delete;
    ~PhysicsShape();

    Kind kind() const { return kind_; }
    PhysicsBody* body() const { return body_; }
    const PhysicsMaterial& material() const { return material_; }
    // Circle: {centre}; polygon: its convex hull, counter-clockwise; segment: {a, b}.
    const std::vector<Vec2>& points() const { return points_; }
    float radius() const { return radius_; }    // circle radius, or half a segment's thickness
    float area() const;                         // at scale 1

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;
    struct Native;

    PhysicsShape(PhysicsBody* body, Kind kind, std::vector<Vec2> points, float radius,
                 const PhysicsMaterial& material);

    PhysicsBody* body_;
    Kind kind_;
    std::vector<Vec2> points_;
    float radius_;
    PhysicsMaterial material_;
    Native* native_ = nullptr;
};

}  // namespace eng
