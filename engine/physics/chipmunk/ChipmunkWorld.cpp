// PhysicsWorld on a cpSpace. One default collision handler applies the mask rules and hands
// reported contacts to the scene's listeners; an arbiter's user data marks it as reported.
#include <algorithm>
#include <cmath>

#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/chipmunk/Native.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

char reportedMark;
void* const kReported = &reportedMark;

}  // namespace

struct PhysicsWorld::Callbacks {
    static PhysicsContact contactOf(cpArbiter* arb) {
        CP_ARBITER_GET_SHAPES(arb, a, b);
        return {static_cast<PhysicsShape*>(cpShapeGetUserData(a)), static_cast<PhysicsShape*>(cpShapeGetUserData(b))};
    }
    static PhysicsWorld* worldOf(cpDataPointer data) { return static_cast<PhysicsWorld*>(data); }
    static bool reported(cpArbiter* arb) { return cpArbiterGetUserData(arb) == kReported; }

    static cpBool begin(cpArbiter* arb, cpSpace*, cpDataPointer data) {
        PhysicsContact contact = contactOf(arb);
        const PhysicsBody& a = *contact.getBodyA();
        const PhysicsBody& b = *contact.getBodyB();
        cpArbiterSetUserData(arb, nullptr);
        if (!a.isDynamic() && !b.isDynamic()) return cpFalse;     // nothing could move apart
        if (!PhysicsBody::reportsContact(a, b)) return PhysicsBody::collides(a, b);
        cpArbiterSetUserData(arb, kReported);
        bool answer = worldOf(data)->dispatch(Phase::Begin, contact);
        return PhysicsBody::collides(a, b) && answer;      // the listeners may have changed the masks
    }
    static cpBool preSolve(cpArbiter* arb, cpSpace*, cpDataPointer data) {
        PhysicsContact contact = contactOf(arb);
        // Masks may have changed since begin.
        bool collide = PhysicsBody::collides(*contact.getBodyA(), *contact.getBodyB());
        if (!reported(arb)) return collide;
        bool answer = worldOf(data)->dispatch(Phase::PreSolve, contact);
        return collide && answer;
    }
    static void postSolve(cpArbiter* arb, cpSpace*, cpDataPointer data) {
        if (!reported(arb)) return;
        PhysicsContact contact = contactOf(arb);
        worldOf(data)->dispatch(Phase::PostSolve, contact);
    }
    static void separate(cpArbiter* arb, cpSpace*, cpDataPointer data) {
        if (!reported(arb)) return;
        PhysicsContact contact = contactOf(arb);
        worldOf(data)->dispatch(Phase::Separate, contact);
    }
};

PhysicsWorld::PhysicsWorld(Scene* scene) : scene_(scene), native_(std::make_unique<Native>()) {
    // Chipmunk's defaults (10 iterations, slop 0.1, bias 0.9^60) keep elastic, frictionless bodies at
    // their speed: overlap is corrected through a separate bias velocity that never feeds the real one.
    cpSpace* space = native_->space = cpSpaceNew();
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space);
    handler->beginFunc = Callbacks::begin;
    handler->preSolveFunc = Callbacks::preSolve;
    handler->postSolveFunc = Callbacks::postSolve;
    handler->separateFunc = Callbacks::separate;
    handler->userData = this;
}

PhysicsWorld::~PhysicsWorld() {
    silent_ = true;
    std::vector<PhysicsBody*> bodies = bodies_;
    for (PhysicsBody* body : bodies) remove(body);
    pending_.clear();
    cpSpaceFree(native_->space);
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    gravity_ = gravity;
    cpSpaceSetGravity(native_->space, toCp(gravity));
}

// ---- changes, at step boundaries ----

void PhysicsWorld::request(Op op, PhysicsBody* body) {
    // The node is held too: a node removed from its tree in a callback must outlive the step.
    pending_.push_back({op, body, body->getNode()});
}

void PhysicsWorld::drain() {
    // Applying a change can call back (a removal reports its separations) and queue more.
    for (size_t i = 0; i < pending_.size(); ++i) {
        Pending p = pending_[i];
        apply(p.op, p.body.get());
    }
    pending_.clear();
}

void PhysicsWorld::apply(Op op, PhysicsBody* body) {
    switch (op) {
        case Op::Add: {
            Node* node = body->getNode();
            if (body->enabled_ && node && node->isRunning() && node->getScene() == scene_) add(body);
            break;
        }
        case Op::Remove: remove(body); break;
        case Op::SetType: body->applyType(); break;
    }
}

void PhysicsWorld::add(PhysicsBody* body) {
    cpSpace* space = native_->space;
    cpBody* native = body->native_->body;
    if (body->spaceWorld_ == this) {        // already in: add the shapes it gained meanwhile
        for (auto& shape : body->shapes_)
            if (!cpSpaceContainsShape(space, shape->native_->shape)) cpSpaceAddShape(space, shape->native_->shape);
        return;
    }
    // Still in the world of a scene it left, which is not stepping now.
    if (body->spaceWorld_) body->spaceWorld_->remove(body);
    body->spaceWorld_ = this;
    place(body, true);
    cpSpaceAddBody(space, native);
    for (auto& shape : body->shapes_) cpSpaceAddShape(space, shape->native_->shape);
    bodies_.push_back(body);
}

void PhysicsWorld::remove(PhysicsBody* body) {
    if (body->spaceWorld_ != this) return;
    cpSpace* space = native_->space;
    // Removing a shape reports the separations of its contacts.
    for (auto& shape : body->shapes_)
        if (cpSpaceContainsShape(space, shape->native_->shape)) cpSpaceRemoveShape(space, shape->native_->shape);
    cpSpaceRemoveBody(space, body->native_->body);
    body->spaceWorld_ = nullptr;
    bodies_.erase(std::find(bodies_.begin(), bodies_.end(), body));
}

// ---- following nodes ----

namespace {

Vec2 anchorInPoints(const Node* node) {
    return {node->getAnchorPoint().x * node->getContentSize().width,
            node->getAnchorPoint().y * node->getContentSize().height};
}

// Changes whenever the node's world transform may have: the versions along the chain only grow.
uint64_t chainVersion(const Node* node) {
    uint64_t sum = 0;
    for (; node; node = node->getParent()) sum += node->transformVersion();
    return sum;
}

}  // namespace

void PhysicsWorld::place(PhysicsBody* body, bool force) {
    PhysicsBody::Native& n = *body->native_;
    const Node* node = body->getNode();
    uint64_t version = chainVersion(node);
    if (force || n.dirty || version != n.chainVersion) {
        n.chainVersion = version;
        n.dirty = false;
        const Node* parent = node->getParent();
        Affine parentWorld = parent ? parent->nodeToWorldTransform() : Affine{};
        Affine local = node->nodeToParentTransform();
        Affine m = parentWorld * local;
        Vec2 off = body->offset_;
        n.parentInverse = parentWorld.inverse();
        n.turnedOffset = {local.a * off.x + local.c * off.y, local.b * off.x + local.d * off.y};
        Vec2 scale{m.a, m.d};
        float angle = 0;
        if (m.b != 0 || m.c != 0 || m.a < 0) {
            scale.x = std::hypot(m.a, m.b);
            scale.y = scale.x > 0 ? (m.a * m.d - m.b * m.c) / scale.x : 0;
            angle = std::atan2(m.b, m.a);   // Chipmunk turns counter-clockwise, nodes clockwise
        }
        body->rescale(scale);
        cpBodySetAngle(n.body, angle);
        cpBodySetPosition(n.body, toCp(m.apply(anchorInPoints(node) + off)));
        // Chipmunk re-indexes moving bodies itself, the others only when told.
        if (!n.moving && cpSpaceContainsBody(native_->space, n.body))
            cpSpaceReindexShapesForBody(native_->space, n.body);
    }
    n.positionBeforeStep = n.body->p;   // only a dynamic body's is ever compared
}

void PhysicsWorld::carryNode(PhysicsBody* body, bool nodesMoved) {
    PhysicsBody::Native& n = *body->native_;
    cpVect p = n.body->p;
    if (cpveql(p, n.positionBeforeStep)) return;
    Node* node = body->getNode();
    if (nodesMoved && chainVersion(node) != n.chainVersion) {     // code moved it during the step: the node wins
        place(body, true);
        return;
    }
    // The node's position is where its anchor sits; the body's origin is offset from it.
    uint32_t before = node->transformVersion();
    node->setPosition(n.parentInverse.apply(fromCp(p)) - n.turnedOffset);
    n.chainVersion += node->transformVersion() - before;    // the body is where the node now says
    n.positionBeforeStep = p;       // so that a step with nothing to place compares with this
}

// ---- stepping ----

void PhysicsWorld::step(float dt) {
    if (!(dt > 0)) return;
    refreshListeners();
    drain();        // what was asked since the last step
    // Placement looks at every body only when some node has moved since the last step's write-back
    // or a body's offset changed; otherwise every body still stands where its node says.
    if (placeAll_ || Node::transformEpoch() != epochAfterStep_) {
        for (PhysicsBody* body : bodies_) place(body, false);
        placeAll_ = false;
    }
    const uint64_t epochBeforeStep = Node::transformEpoch();
    cpSpaceStep(native_->space, dt);
    const bool nodesMoved = Node::transformEpoch() != epochBeforeStep;     // by the contact callbacks
    // Only the awake dynamic bodies can have moved: Chipmunk keeps exactly those in one flat array.
    // Its order is not ours, but carrying one node never touches another's.
    const cpArray* awake = native_->space->dynamicBodies;
    for (int i = 0; i < awake->num; ++i) {
        auto* body = static_cast<PhysicsBody*>(static_cast<cpBody*>(awake->arr[i])->userData);
        if (body->dynamic_ && body->enabled_ && body->getNode()) carryNode(body, nodesMoved);
    }
    epochAfterStep_ = Node::transformEpoch();
    drain();        // what the contact callbacks asked
}

// ---- contacts ----

void PhysicsWorld::refreshListeners() {
    ContactDispatcher& dispatcher = ContactDispatcher::shared();
    listeners_ = dispatcher.listenersFor(scene_);
    listenersVersion_ = dispatcher.version();
}

bool PhysicsWorld::dispatch(Phase phase, PhysicsContact& contact) {
    if (silent_ || !scene_->isRunning()) return true;
    if (listenersVersion_ != ContactDispatcher::shared().version()) refreshListeners();
    bool answer = true;
    // By index and holding each one: a listener may add or remove listeners while it runs.
    for (size_t i = 0; i < listeners_.size(); ++i) {
        RefPtr<ContactListener> listener = listeners_[i];
        switch (phase) {
            case Phase::Begin:
                if (listener->onContactBegin) answer = listener->onContactBegin(contact) && answer;
                break;
            case Phase::PreSolve:
                if (listener->onContactPreSolve) answer = listener->onContactPreSolve(contact) && answer;
                break;
            case Phase::PostSolve:
                if (listener->onContactPostSolve) listener->onContactPostSolve(contact);
                break;
            case Phase::Separate:
                if (listener->onContactSeparate) listener->onContactSeparate(contact);
                break;
        }
    }
    return answer;
}

}  // namespace eng
