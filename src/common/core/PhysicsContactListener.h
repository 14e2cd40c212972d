#pragma once
#include "engine/base/RefPtr.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Node.h"

class PhysicsNode;

enum class ContactType : int { Begin = 0, PreSolve = 1, PostSolve = 2, Separate = 3 };

// Turns every reported contact of its scene into two calls, one on each PhysicsNode involved: node
// A (of shape A) first, then B, both always. For begin and pre-solve the contact goes ahead only
// when both answer true. A contact of a body without a PhysicsNode calls no one (logged once when
// the node is of another kind). Base of the game scene node.
class PhysicsContactListener : public eng::Node {
public:
    // Registers the listener at this node's scene-graph priority; once per run. The node may not be
    // in its scene yet.
    void initContact();
    void removeContact();

    // node's handler for `type`, given `other`; false for a type that is none of the four. A missing
    // node has nothing to say against the contact: true.
    bool contactShape(PhysicsNode* node, eng::Node* other, ContactType type);

    bool onContactBegin(eng::PhysicsContact& contact);
    bool onContactPreSolve(eng::PhysicsContact& contact);
    void onContactPostSolve(eng::PhysicsContact& contact);
    void onContactSeparate(eng::PhysicsContact& contact);

    const char* className() const override { return "PhysicsContactListener"; }

protected:
    PhysicsContactListener() = default;

private:
    bool route(eng::PhysicsContact& contact, ContactType type);

    eng::RefPtr<eng::ContactListener> contactListener;
};
