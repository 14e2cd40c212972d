/*
 * Creates the scene's physics world during init, passes the frame time on to it only while
 * automatic stepping is on, and on cleanup drops the contact listeners whose nodes are under this
 * scene.
 */
#include "engine/physics/PhysicsScene.h"

#include <new>

#include "engine/physics/ContactDispatcher.h"

namespace eng {

PhysicsScene* PhysicsScene::create() {
    auto* scene = new (std::nothrow) PhysicsScene();
    return finishCreate(scene, scene && scene->init());
}

PhysicsScene::~PhysicsScene() = default;

bool PhysicsScene::init() {
    if (!Scene::init()) return false;
    world_ = std::make_unique<PhysicsWorld>(this);
    return true;
}

void PhysicsScene::stepPhysics(float dt) {
    if (world_->isAutoStep()) world_->step(dt);
}

void PhysicsScene::cleanup() {
    Scene::cleanup();
    ContactDispatcher::shared().removeListenersUnder(this);
}

}  // namespace eng
