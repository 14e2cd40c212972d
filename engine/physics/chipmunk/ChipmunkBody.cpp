// PhysicsShape and PhysicsBody on Chipmunk: a body owns its cpBody and one cpShape per shape, in
// the space or not. Shapes carry no mass of their own (the body's mass is set from them) so that
// Chipmunk never recomputes an inertia: bodies keep an infinite moment and turn only with their node.
#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/chipmunk/Native.h"

#include <chipmunk/chipmunk_unsafe.h>   // in-place shape changes; needs chipmunk.h first

namespace eng {

namespace {

constexpr float kMinScale = 0.001f;     // a node scaled to nothing keeps a sliver of a shape
constexpr cpFloat kMinMass = 0.001;     // Chipmunk needs a positive mass for a dynamic body

// Takes the place of Chipmunk's own velocity function on a body with gravity switched off. The
// space's gravity argument is ignored and zero passed on, while damping and applied forces still
// act.
void velocityWithoutGravity(cpBody* body, cpVect, cpFloat damping, cpFloat dt) {
    cpBodyUpdateVelocity(body, cpvzero, damping, dt);
}

// A circle or segment has a single radius, so an uneven scale is averaged: (2, -1) gives 1.5. The
// signs are dropped because a mirrored node must not produce a negative radius.
float shapeScale(Vec2 scale) { return (std::fabs(scale.x) + std::fabs(scale.y)) / 2; }

// Signs are kept here, so a mirrored node mirrors its points: (10, 5) at scale (-2, 1) becomes
// (-20, 5). One negative axis also reverses the winding of a polygon.
std::vector<cpVect> scaledPoints(const std::vector<Vec2>& points, Vec2 scale) {
    std::vector<cpVect> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back(cpv(p.x * scale.x, p.y * scale.y));
    return out;
}

// The convex hull, counter-clockwise; empty when the points enclose no area.
std::vector<Vec2> convexHull(const std::vector<Vec2>& points) {
    if (points.size() < 3) return {};
    std::vector<cpVect> in = scaledPoints(points, {1, 1});
    // Chipmunk's hull reads the point after the last one it works on (a value it then never uses):
    // one spare slot keeps that read inside the buffer.
    std::vector<cpVect> hull(in.size() + 1);
    int count = cpConvexHull(static_cast<int>(in.size()), in.data(), hull.data(), nullptr, 0);
    // Points on one line leave fewer than 3 hull points. The area is signed and positive for
    // counter-clockwise order.
    if (count < 3 || cpAreaForPoly(count, hull.data(), 0) <= 0) return {};
    std::vector<Vec2> out;
    for (int i = 0; i < count; ++i) out.push_back(fromCp(hull[static_cast<size_t>(i)]));
    return out;
}

}  // namespace

// ---- shape ----

PhysicsShape::PhysicsShape(PhysicsBody* body, Kind kind, std::vector<Vec2> points, float radius,
                           const PhysicsMaterial& material)
    : body_(body), kind_(kind), points_(std::move(points)), radius_(radius), material_(material) {
    native_ = new Native();
    cpBody* native = body->native_->body;
    // The members keep the unscaled points and radius, and only the Chipmunk shape gets scaled
    // ones, so a shape added to an already scaled body fits it at once. The switch relies on the
    // add methods for the number of points: one for a circle, two for a segment, at least three
    // for a polygon.
    std::vector<cpVect> verts = scaledPoints(points_, body->native_->scale);
    float r = radius_ * shapeScale(body->native_->scale);
    switch (kind_) {
        case Kind::Circle: native_->shape = cpCircleShapeNew(native, r, verts[0]); break;
        case Kind::Polygon:
            native_->shape = cpPolyShapeNew(native, static_cast<int>(verts.size()), verts.data(),
                                            cpTransformIdentity, 0);
            break;
        case Kind::Segment: native_->shape = cpSegmentShapeNew(native, verts[0], verts[1], r); break;
    }
    // The contact callbacks get from a cpShape back to this object through this pointer, so the
    // object must keep its address while the cpShape exists.
    cpShapeSetUserData(native_->shape, this);
    cpShapeSetElasticity(native_->shape, material_.restitution);
    cpShapeSetFriction(native_->shape, material_.friction);
}

// Freeing does not take the shape out of a space; the body must have left its world before its
// shapes are destroyed.
PhysicsShape::~PhysicsShape() {
    cpShapeFree(native_->shape);
    delete native_;
}

namespace {

// Works in unscaled units; updateMass applies the scale afterwards. The polygon area is positive
// only for counter-clockwise points, which addBox and convexHull both supply. A segment counts its
// round ends: length 10 with radius 1 gives 20 + 3.14 = 23.14.
cpFloat areaOf(PhysicsShape::Kind kind, const std::vector<Vec2>& points, float radius) {
    switch (kind) {
        case PhysicsShape::Kind::Circle: return cpAreaForCircle(0, radius);
        case PhysicsShape::Kind::Polygon: {
            std::vector<cpVect> verts = scaledPoints(points, {1, 1});
            return cpAreaForPoly(static_cast<int>(verts.size()), verts.data(), 0);
        }
        case PhysicsShape::Kind::Segment: return cpAreaForSegment(toCp(points[0]), toCp(points[1]), radius);
    }
    return 0;
}

}  // namespace

float PhysicsShape::area() const { return static_cast<float>(areaOf(kind_, points_, radius_)); }

// ---- body: creation and shapes ----

PhysicsBody::PhysicsBody() : native_(std::make_unique<Native>()) {
    // The body starts out dynamic, in step with the default of `moving`. The mass is a placeholder
    // until addShape calls updateMass.
    native_->body = cpBodyNew(kMinMass, INFINITY);
    cpBodySetUserData(native_->body, this);
}

PhysicsBody::~PhysicsBody() {
    // The order matters: leaving the world needs the shapes and the body still alive, and the
    // shapes point at the cpBody, so it is freed last.
    if (spaceWorld_) spaceWorld_->remove(this);
    shapes_.clear();
    cpBodyFree(native_->body);
}

// The autorelease pool holds the new body, so a caller that wants to keep it must retain it.
PhysicsBody* PhysicsBody::create() {
    auto* body = new (std::nothrow) PhysicsBody();
    if (body) body->autorelease();
    return body;
}

namespace {

// Creates a body with one shape added by `addOne`, or nothing when the shape was refused.
template <typename AddOne>
PhysicsBody* createWith(AddOne addOne) {
    PhysicsBody* body = PhysicsBody::create();
    if (!body || !addOne(body)) return nullptr;     // the pool frees a refused body
    return body;
}

}  // namespace

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, Vec2 offset) {
    return createWith([&](PhysicsBody* b) { return b->addCircle(radius, material, offset) != nullptr; });
}

PhysicsBody* PhysicsBody::createBox(Size size, const PhysicsMaterial& material, Vec2 offset) {
    return createWith([&](PhysicsBody* b) { return b->addBox(size, material, offset) != nullptr; });
}

PhysicsBody* PhysicsBody::createPolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material,
                                        Vec2 offset) {
    return createWith([&](PhysicsBody* b) { return b->addPolygon(points, material, offset) != nullptr; });
}

PhysicsBody* PhysicsBody::createEdgeBox(Size size, const PhysicsMaterial& material, float thickness,
                                        Vec2 offset) {
    // Segments run along the middle of each edge so that the outer faces lie on the rectangle.
    float r = thickness / 2;
    // For a 100x50 box of thickness 10 at offset 0, r is 5 and the middle lines run from -45 to 45
    // and from -20 to 20; adding r puts the outer faces at 50 and 25.
    float x0 = offset.x - size.width / 2 + r, x1 = offset.x + size.width / 2 - r;
    float y0 = offset.y - size.height / 2 + r, y1 = offset.y + size.height / 2 - r;
    // The sides must be longer than the thickness: width 10 with thickness 10 gives x0 = x1 = 0
    // and is refused. The negated comparisons also refuse NaN.
    if (!(thickness > 0) || !(x1 > x0) || !(y1 > y0)) {
        log(LogLevel::Error, "physics edge box %gx%g with thickness %g: the edges do not fit", size.width,
            size.height, thickness);
        return nullptr;
    }
    return createWith([&](PhysicsBody* b) {
        // The body is in no world yet, so it becomes static at once, and updateMass has nothing to
        // do for the four segments.
        b->setDynamic(false);
        return b->addSegment({x0, y0}, {x1, y0}, thickness, material) &&
               b->addSegment({x1, y0}, {x1, y1}, thickness, material) &&
               b->addSegment({x1, y1}, {x0, y1}, thickness, material) &&
               b->addSegment({x0, y1}, {x0, y0}, thickness, material);
    });
}

PhysicsShape* PhysicsBody::addCircle(float radius, const PhysicsMaterial& material, Vec2 offset) {
    if (!(radius > 0)) {
        log(LogLevel::Error, "physics circle of radius %g: the radius must be above 0", radius);
        return nullptr;
    }
    return addShape(PhysicsShape::Kind::Circle, {offset}, radius, material);
}

PhysicsShape* PhysicsBody::addBox(Size size, const PhysicsMaterial& material, Vec2 offset) {
    if (!(size.width > 0) || !(size.height > 0)) {
        log(LogLevel::Error, "physics box %gx%g: both sides must be above 0", size.width, size.height);
        return nullptr;
    }
    float w = size.width / 2, h = size.height / 2;
    // Counter-clockwise from the lower left corner, which areaOf needs for a positive area.
    std::vector<Vec2> corners{offset + Vec2{-w, -h}, offset + Vec2{w, -h}, offset + Vec2{w, h},
                              offset + Vec2{-w, h}};
    return addShape(PhysicsShape::Kind::Polygon, std::move(corners), 0, material);
}

PhysicsShape* PhysicsBody::addPolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material,
                                      Vec2 offset) {
    std::vector<Vec2> moved;
    for (Vec2 p : points) moved.push_back(p + offset);
    std::vector<Vec2> hull = convexHull(moved);
    if (hull.empty()) {
        log(LogLevel::Error, "physics polygon of %zu points: it needs at least 3 points enclosing an area",
            points.size());
        return nullptr;
    }
    // The hull leaves out points that lie inside it, repeat another or sit on an edge, so a
    // smaller count shows that some were dropped.
    if (hull.size() != points.size())
        log(LogLevel::Warning, "physics polygon of %zu points is not convex; its hull of %zu points is used",
            points.size(), hull.size());
    return addShape(PhysicsShape::Kind::Polygon, std::move(hull), 0, material);
}

PhysicsShape* PhysicsBody::addSegment(Vec2 a, Vec2 b, float thickness, const PhysicsMaterial& material) {
    if (!(thickness > 0) || a == b) {
        log(LogLevel::Error, "physics segment (%g, %g)-(%g, %g) of thickness %g: it needs two points and a thickness",
            a.x, a.y, b.x, b.y, thickness);
        return nullptr;
    }
    // Half the thickness becomes the radius, so the round ends reach that far beyond a and b.
    return addShape(PhysicsShape::Kind::Segment, {a, b}, thickness / 2, material);
}

PhysicsShape* PhysicsBody::addShape(PhysicsShape::Kind kind, std::vector<Vec2> points, float radius,
                                    const PhysicsMaterial& material) {
    auto* shape = new PhysicsShape(this, kind, std::move(points), radius, material);
    shapes_.emplace_back(shape);
    // Filter and mass are set after the shape joins the list, since both loops run over the list
    // and must include it.
    updateFilter();
    updateMass();
    // The space cannot change during a step, so the shape goes in when the world next drains its
    // requests. A body outside a world brings all its shapes along when it is added.
    if (spaceWorld_) spaceWorld_->request(PhysicsWorld::Op::Add, this);   // adds the new shape
    return shape;
}

void PhysicsBody::updateFilter() {
    // Chipmunk drops a pair early only when it can be neither reported nor colliding; the exact
    // rules are applied in the world's callbacks.
    cpShapeFilter filter = cpShapeFilterNew(CP_NO_GROUP, static_cast<cpBitmask>(category_),
                                            static_cast<cpBitmask>(collision_ | contactTest_));
    // The mask joins both kinds of interest: collision 2 and contact test 4 give 6, so a pair
    // wanted only for reporting still reaches the callbacks.
    for (auto& shape : shapes_) cpShapeSetFilter(shape->native_->shape, filter);
}

void PhysicsBody::updateMass() {
    // applyType calls this again when the body turns dynamic, which picks up shapes and scales
    // changed while it was static.
    if (!dynamic_) return;
    Vec2 s = native_->scale;
    cpFloat mass = 0;
    for (auto& shape : shapes_) mass += shape->material_.density * areaOf(shape->kind_, shape->points_, shape->radius_);
    // Areas are unscaled, so the scale comes in here, without its sign: a 10x4 box of density 0.5
    // weighs 20, and 40 at scale (2, -1).
    cpBodySetMass(native_->body, std::max(kMinMass, mass * std::fabs(s.x * s.y)));
}

bool PhysicsBody::rescale(Vec2 scale) {
    // Each axis keeps its sign but not a size below kMinScale: (0, -2) becomes (0.001, -2). At
    // exactly zero a polygon would collapse to no area.
    scale = {std::copysign(std::max(std::fabs(scale.x), kMinScale), scale.x),
             std::copysign(std::max(std::fabs(scale.y), kMinScale), scale.y)};
    if (scale == native_->scale) return false;
    native_->scale = scale;
    // In place, so contacts in progress carry on (a growing body does not touch anew).
    for (auto& shape : shapes_) {
        cpShape* native = shape->native_->shape;
        // Starts from the unscaled points each time, so rounding does not build up over many scale
        // changes.
        std::vector<cpVect> verts = scaledPoints(shape->points_, scale);
        float r = shape->radius_ * shapeScale(scale);
        switch (shape->kind_) {
            case PhysicsShape::Kind::Circle:
                cpCircleShapeSetRadius(native, r);
                cpCircleShapeSetOffset(native, verts[0]);
                break;
            case PhysicsShape::Kind::Polygon:
                // Chipmunk builds the hull anew here, which restores the winding that a mirroring
                // scale reverses.
                cpPolyShapeSetVerts(native, static_cast<int>(verts.size()), verts.data(), cpTransformIdentity);
                break;
            case PhysicsShape::Kind::Segment:
                cpSegmentShapeSetEndpoints(native, verts[0], verts[1]);
                cpSegmentShapeSetRadius(native, r);
                break;
        }
    }
    // The mass depends on the new scale. Bounding boxes are not refreshed here:
    // PhysicsWorld::place re-indexes a static body afterwards, and Chipmunk updates moving ones in
    // its step.
    updateMass();
    return true;
}

// ---- body: state ----

PhysicsWorld* PhysicsBody::findWorld() const {
    // The node's scene first: a node carried into another scene leaves the old world for it.
    Node* node = getNode();
    auto* scene = node ? dynamic_cast<PhysicsScene*>(node->getScene()) : nullptr;
    // Null when the node is in no physics scene and no world holds the body, so callers must
    // check.
    return scene ? scene->world() : spaceWorld_;
}

void PhysicsBody::setPositionOffset(Vec2 offset) {
    offset_ = offset;
    // Both flags are needed: placeAll_ makes the next step look at its bodies at all, and `dirty`
    // makes place() act on this one though its node has not moved.
    native_->dirty = true;
    if (spaceWorld_) spaceWorld_->placeAll_ = true;
}

// This is the node's anchor plus the offset in world space, as of the last placement or step; a
// node moved since then does not show yet.
Vec2 PhysicsBody::getPosition() const { return fromCp(cpBodyGetPosition(native_->body)); }

void PhysicsBody::setDynamic(bool dynamic) {
    if (dynamic == dynamic_) return;
    dynamic_ = dynamic;
    // A body in a world changes type only between steps. Until then `dynamic_` already holds the
    // new answer while `moving` still holds Chipmunk's type.
    if (spaceWorld_) spaceWorld_->request(PhysicsWorld::Op::SetType, this);
    else applyType();
}

void PhysicsBody::applyType() {
    cpBody* body = native_->body;
    // Two switches between steps cancel out: both requests arrive here and find nothing to change.
    if (native_->moving == dynamic_) return;
    // Chipmunk zeroes the velocity of a body made static, so it is saved first for the return to
    // dynamic.
    if (!dynamic_) velocity_ = fromCp(cpBodyGetVelocity(body));
    cpBodySetType(body, dynamic_ ? CP_BODY_TYPE_DYNAMIC : CP_BODY_TYPE_STATIC);
    native_->moving = dynamic_;
    if (!dynamic_) return;
    // Turning dynamic makes Chipmunk rebuild mass and moment from the shapes, which carry none, so
    // both must be set again after the type. The velocity follows, including one set while the
    // body was static.
    cpBodySetMoment(body, INFINITY);
    updateMass();
    cpBodySetVelocity(body, toCp(velocity_));
}

void PhysicsBody::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) {
        Node* node = getNode();
        // If the node is not running yet, onEnter makes this request later. Disabling again before
        // the request is applied needs no removal, because the world checks `enabled_` once more
        // before adding.
        if (PhysicsWorld* world = findWorld(); world && node && node->isRunning())
            world->request(PhysicsWorld::Op::Add, this);
    } else if (spaceWorld_) {
        spaceWorld_->request(PhysicsWorld::Op::Remove, this);
    }
}

void PhysicsBody::setGravityEnable(bool enable) {
    gravity_ = enable;
    cpBodySetVelocityUpdateFunc(native_->body, enable ? cpBodyUpdateVelocity : velocityWithoutGravity);
}

void PhysicsBody::setVelocity(Vec2 velocity) {
    velocity_ = velocity;
    // While a switch to dynamic is still waiting, the value stays in `velocity_` and applyType
    // hands it over.
    if (dynamic_ && native_->moving) cpBodySetVelocity(native_->body, toCp(velocity));
}

Vec2 PhysicsBody::getVelocity() const {
    // Gravity and collisions change the velocity inside Chipmunk, so `velocity_` is out of date
    // while the body moves.
    if (native_->moving) return fromCp(native_->body->v);
    return velocity_;
}

void PhysicsBody::setCategoryBitmask(int bits) { category_ = bits; updateFilter(); }
void PhysicsBody::setCollisionBitmask(int bits) { collision_ = bits; updateFilter(); }
void PhysicsBody::setContactTestBitmask(int bits) { contactTest_ = bits; updateFilter(); }

// ---- body: joining and leaving the world ----

void PhysicsBody::onEnter() {
    PhysicsWorld* world = findWorld();
    if (!world) {
        log(LogLevel::Debug, "physics body on node '%s' is not in a physics scene",
            getNode() ? getNode()->getName().c_str() : "");
        return;
    }
    if (enabled_) world->request(PhysicsWorld::Op::Add, this);
}

void PhysicsBody::onExit() {
    // Uses the world that holds the body, not the scene's. If an add is still waiting, there is
    // nothing to remove, and the world drops the add because the node no longer runs.
    if (spaceWorld_) spaceWorld_->request(PhysicsWorld::Op::Remove, this);
}

}  // namespace eng
