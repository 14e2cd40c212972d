/*
 * Passes each engine contact on to the two nodes that touched. The four callbacks set in
 * initContact() all lead to route(), which finds both nodes and has contactShape() call the
 * matching handler on each with the other as argument. For begin and pre-solve the joint answer
 * returns to the engine; for post-solve and separate it is dropped. The callbacks capture this
 * object, so they must be unregistered before it goes.
 */
#include "common/core/PhysicsContactListener.h"

#include "engine/base/Log.h"
#include "engine/physics/ContactDispatcher.h"
#include "common/core/PhysicsNode.h"

void PhysicsContactListener::initContact() {
    // A second call would otherwise replace the pointer while the dispatcher still had the earlier
    // listener registered.
    removeContact();
    contactListener = eng::ContactListener::create();
    contactListener->onContactBegin = [this](eng::PhysicsContact& c) { return onContactBegin(c); };
    contactListener->onContactPreSolve = [this](eng::PhysicsContact& c) { return onContactPreSolve(c); };
    contactListener->onContactPostSolve = [this](eng::PhysicsContact& c) { onContactPostSolve(c); };
    contactListener->onContactSeparate = [this](eng::PhysicsContact& c) { onContactSeparate(c); };
    eng::ContactDispatcher::shared().addListener(contactListener.get(), this);
}

void PhysicsContactListener::removeContact() {
    if (!contactListener) return;
    // Unregistered before the reset, since the dispatcher was given the raw pointer and this needs
    // it to find the entry.
    eng::ContactDispatcher::shared().removeListener(contactListener.get());
    contactListener.reset();
}

bool PhysicsContactListener::contactShape(PhysicsNode* node, eng::Node* other, ContactType type) {
    if (!node) return true;
    switch (type) {
        case ContactType::Begin: return node->onContactBegin(other);
        case ContactType::PreSolve: return node->onContactPreSolve(other);
        case ContactType::PostSolve: return node->onContactPostSolve(other);
        case ContactType::Separate: return node->onContactSeparate(other);
    }
    return false;
}

namespace {

PhysicsNode* physicsNodeOf(eng::Node* node) {
    auto* physicsNode = dynamic_cast<PhysicsNode*>(node);
    // A null node passes quietly as null; only a node of another kind is logged. The node's name
    // is part of the key, so a contact repeated every frame does not flood the log.
    if (node && !physicsNode)
        eng::logOnce(eng::LogLevel::Error, "contact-node:" + node->getName(),
                     std::string("a physics body belongs to a node that is not a PhysicsNode: '") +
                         node->getName() + "' (" + node->className() + ")");
    return physicsNode;
}

}  // namespace

bool PhysicsContactListener::route(eng::PhysicsContact& contact, ContactType type) {
    PhysicsNode* a = physicsNodeOf(contact.getNodeA());
    PhysicsNode* b = physicsNodeOf(contact.getNodeB());
    // A body taken off its node has no one to tell, and no handler expects a missing other node.
    if (!a || !b) return true;
    // Both run whatever the first answers.
    bool answerA = contactShape(a, b, type);
    bool answerB = contactShape(b, a, type);
    // Either node can turn the contact down: true from one and false from the other gives false.
    return answerA && answerB;
}

bool PhysicsContactListener::onContactBegin(eng::PhysicsContact& contact) { return route(contact, ContactType::Begin); }
bool PhysicsContactListener::onContactPreSolve(eng::PhysicsContact& contact) {
    return route(contact, ContactType::PreSolve);
}
void PhysicsContactListener::onContactPostSolve(eng::PhysicsContact& contact) { route(contact, ContactType::PostSolve); }
void PhysicsContactListener::onContactSeparate(eng::PhysicsContact& contact) { route(contact, ContactType::Separate); }
