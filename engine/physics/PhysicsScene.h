#pragma once
#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace eng {

// A scene with a physics world, stepped by the director once per frame after the actions.
class PhysicsScene : public Scene {
public:
    static PhysicsScene* create();      // autoreleased

    PhysicsWorld* world() const { return world_.get(); }
    void stepPhysics(float dt) override;
    void cleanup() override;
    const char* className() const override { return "PhysicsScene"; }

protected:
    PhysicsScene() = default;
    ~PhysicsScene() override;
    bool init() override;

private:
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace eng
