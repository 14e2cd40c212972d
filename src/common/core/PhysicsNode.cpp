/*
 * Plain physics node whose contact handlers all let the contact go ahead, and whose velocity
 * setter does nothing until setBody has recorded a body.
 */
#include "common/core/PhysicsNode.h"

#include <new>

PhysicsNode* PhysicsNode::create() {
    auto* node = new (std::nothrow) PhysicsNode();
    return finishCreate(node, node && node->init());
}

void PhysicsNode::applyForce(eng::Vec2 force) {
    if (body) body->setVelocity(force);
}

bool PhysicsNode::onContactBegin(eng::Node*) { return true; }
bool PhysicsNode::onContactPreSolve(eng::Node*) { return true; }
bool PhysicsNode::onContactPostSolve(eng::Node*) { return true; }
bool PhysicsNode::onContactSeparate(eng::Node*) { return true; }
