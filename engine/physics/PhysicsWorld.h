#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/physics/ContactListener.h"

namespace eng {

class Node;
class PhysicsBody;
class Scene;

// The rigid-body world of one physics scene; bodies join it through their nodes. Stepped once per
// frame with the frame time while automatic stepping is on. Elastic (restitution 1), frictionless
// bodies keep their speed through any number of bounces.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene* scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void setGravity(Vec2 gravity);
    Vec2 getGravity() const { return gravity_; }
    void setAutoStep(bool autoStep) { autoStep_ = autoStep; }
    bool isAutoStep() const { return autoStep_; }

    // The changes asked since the last step run, bodies take their nodes' places, the world
    // advances dt, moved dynamic bodies carry their nodes, then the changes asked by the contact
    // callbacks run. Nothing at all for dt <= 0. Every contact callback comes from here.
    void step(float dt);
    Scene* scene() const { return scene_; }
    size_t bodyCount() const { return bodies_.size(); }

private:
    friend class PhysicsBody;
    struct Native;
    struct Callbacks;
    enum class Op { Add, Remove, SetType };
    struct Pending { Op op; RefPtr<PhysicsBody> body; RefPtr<Node> node; };
    enum class Phase { Begin, PreSolve, PostSolve, Separate };

    void request(Op op, PhysicsBody* body);     // runs at the next step boundary
    void apply(Op op, PhysicsBody* body);
    void drain();
    void add(PhysicsBody* body);
    void remove(PhysicsBody* body);
    void place(PhysicsBody* body, bool force);
    void carryNode(PhysicsBody* body, bool nodesMoved);
    bool dispatch(Phase phase, PhysicsContact& contact);
    void refreshListeners();

    Scene* scene_;
    std::unique_ptr<Native> native_;
    std::vector<PhysicsBody*> bodies_;      // in the space, in order of arrival
    std::vector<Pending> pending_;
    std::vector<RefPtr<ContactListener>> listeners_;
    uint64_t listenersVersion_ = ~uint64_t{0};
    uint64_t epochAfterStep_ = ~uint64_t{0};    // Node::transformEpoch() when the last write-back ended
    bool placeAll_ = true;                      // a body's offset changed: look at every body
    Vec2 gravity_;
    bool autoStep_ = true;
    bool silent_ = false;                   // tearing down: no callbacks
};

}  // namespace eng
