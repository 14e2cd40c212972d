#pragma once
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/scene/Component.h"

namespace eng {

class PhysicsWorld;

// A rigid body carried by a node (Node::setPhysicsBody). It is in its scene's world while the node
// is in a running physics scene and the body is enabled.
//
// Placement: the body's origin is the node's anchor point plus `positionOffset`, both in the node's
// space, so the body turns, scales and moves with the node and every ancestor. Before each step the
// body takes its node's place; after the step a dynamic body that moved writes its position back to
// its node (a node moved by code during the step keeps that place instead). Bodies never turn on
// their own: rotation is the node's.
//
// Masks: a contact is reported only when each body's category meets the other's contact-test bits;
// the two collide only when each one's category meets the other's collision bits. A pair that is
// reported but does not collide gets begin and separate, nothing in between.
//
// Joining and leaving the world — entering, leaving, enabling, disabling, switching dynamic — take
// effect at the world's next step boundary, in the order asked: just after the step when asked
// from a contact callback, just before the next step otherwise. Velocity and masks apply at once.
class PhysicsBody : public Component {
public:
    static constexpr int kAllBits = -1;

    // Each returns an autoreleased body, or nullptr for a shape that cannot exist (a radius or side
    // of 0 or less, a polygon of fewer than 3 points or no area). Shape offsets are in the node's space.
    static PhysicsBody* create();   // no shape yet
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = kDefaultMaterial,
                                     Vec2 offset = {});
    static PhysicsBody* createBox(Size size, const PhysicsMaterial& material = kDefaultMaterial,
                                  Vec2 offset = {});
    // Convex: points that are not are replaced by their convex hull (with a warning).
    static PhysicsBody* createPolygon(const std::vector<Vec2>& points,
                                      const PhysicsMaterial& material = kDefaultMaterial, Vec2 offset = {});
    // Four segments whose outer faces lie on the rectangle of `size` centred on `offset`; each is
    // `thickness` thick, inwards. Not dynamic.
    static PhysicsBody* createEdgeBox(Size size, const PhysicsMaterial& material = kDefaultMaterial,
                                      float thickness = 1, Vec2 offset = {});

    // Add a shape; the new shape, or nullptr (logged) for the cases above. A dynamic body's mass is
    // the sum of its shapes' density times area.
    PhysicsShape* addCircle(float radius, const PhysicsMaterial& material = kDefaultMaterial, Vec2 offset = {});
    PhysicsShape* addBox(Size size, const PhysicsMaterial& material = kDefaultMaterial, Vec2 offset = {});
    PhysicsShape* addPolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material = kDefaultMaterial,
                             Vec2 offset = {});
    PhysicsShape* addSegment(Vec2 a, Vec2 b, float thickness, const PhysicsMaterial& material = kDefaultMaterial);
    const std::vector<std::unique_ptr<PhysicsShape>>& getShapes() const { return shapes_; }

    Node* getNode() const { return owner(); }
    PhysicsWorld* getWorld() const { return findWorld(); }  // of the node's scene, if a physics scene
    bool isInWorld() const { return spaceWorld_ != nullptr; }   // true until a removal takes effect

    void setPositionOffset(Vec2 offset);
    Vec2 getPositionOffset() const { return offset_; }
    Vec2 getPosition() const;           // the origin in world space, as of the last step or placement

    void setDynamic(bool dynamic);      // default true; false: it moves only with its node
    bool isDynamic() const { return dynamic_; }
    void setEnabled(bool enabled);      // a disabled body is out of the world
    bool isEnabled() const { return enabled_; }
    void setGravityEnable(bool enable); // default true
    bool isGravityEnabled() const { return gravity_; }
    void setVelocity(Vec2 velocity);    // moves dynamic bodies only; kept for the others
    Vec2 getVelocity() const;

    void setCategoryBitmask(int bits);  // default kAllBits
    int getCategoryBitmask() const { return category_; }
    void setCollisionBitmask(int bits); // default kAllBits
    int getCollisionBitmask() const { return collision_; }
    void setContactTestBitmask(int bits);   // default 0: nothing reported
    int getContactTestBitmask() const { return contactTest_; }

    // The two mask rules above.
    static bool reportsContact(const PhysicsBody& a, const PhysicsBody& b) {
        return (a.category_ & b.contactTest_) != 0 && (b.category_ & a.contactTest_) != 0;
    }
    static bool collides(const PhysicsBody& a, const PhysicsBody& b) {
        return (a.category_ & b.collision_) != 0 && (b.category_ & a.collision_) != 0;
    }

    void onEnter() override;
    void onExit() override;

private:
    friend class PhysicsShape;
    friend class PhysicsWorld;
    struct Native;

    PhysicsBody();
    ~PhysicsBody() override;
    PhysicsShape* addShape(PhysicsShape::Kind kind, std::vector<Vec2> points, float radius,
                           const PhysicsMaterial& material);
    PhysicsWorld* findWorld() const;
    void updateFilter();
    void updateMass();
    bool rescale(Vec2 scale);     // false when the shapes already have that scale
    void applyType();

    std::vector<std::unique_ptr<PhysicsShape>> shapes_;
    std::unique_ptr<Native> native_;
    PhysicsWorld* spaceWorld_ = nullptr;    // the world whose space holds it

    Vec2 offset_;
    Vec2 velocity_;
    bool dynamic_ = true;
    bool enabled_ = true;
    bool gravity_ = true;
    int category_ = kAllBits;
    int collision_ = kAllBits;
    int contactTest_ = 0;
};

}  // namespace eng
