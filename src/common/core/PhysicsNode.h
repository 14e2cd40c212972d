#pragma once
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Node.h"

// Base of every node that owns a physics body (the wall, bricks, bars, arrows, weapons, tip
// sensors, area attacks). The contact routing calls one of the four handlers on each node of a
// contact with the other node; the answers of begin and pre-solve, and-ed with the other node's,
// decide whether the bodies respond. By default every handler answers true.
class PhysicsNode : public eng::Node {
public:
    static PhysicsNode* create();       // autoreleased; a plain node, such as the wall's

    virtual void applyForce(eng::Vec2 force);   // sets the body's velocity to `force`; no force is applied
    virtual bool onContactBegin(eng::Node* other);
    virtual bool onContactPreSolve(eng::Node* other);
    virtual bool onContactPostSolve(eng::Node* other);
    virtual bool onContactSeparate(eng::Node* other);
    // The creating code attaches the body (setPhysicsBody) and records it here.
    virtual eng::PhysicsBody* getBody() const { return body.get(); }
    virtual void setBody(eng::PhysicsBody* newBody) { body = newBody; }

    const char* className() const override { return "PhysicsNode"; }

protected:
    PhysicsNode() = default;

    eng::RefPtr<eng::PhysicsBody> body;     // null until setBody
};
