#pragma once
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"

namespace eng {

class Node;

// One contact between two shapes, as handed to a contact listener. Valid during the callback only.
class PhysicsContact {
public:
    PhysicsContact(PhysicsShape* a, PhysicsShape* b) : a_(a), b_(b) {}

    PhysicsShape* getShapeA() const { return a_; }
    PhysicsShape* getShapeB() const { return b_; }
    PhysicsBody* getBodyA() const { return a_->body(); }
    PhysicsBody* getBodyB() const { return b_->body(); }
    Node* getNodeA() const { return a_->body()->getNode(); }   // null only for a body without a node
    Node* getNodeB() const { return b_->body()->getNode(); }

private:
    PhysicsShape* a_;
    PhysicsShape* b_;
};

}  // namespace eng
