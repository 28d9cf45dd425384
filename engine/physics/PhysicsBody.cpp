/*
 * Wraps a Chipmunk cpBody with the engine's mass, moment, damping, speed limits and node offsets,
 * and keeps the solver's numbers in range. init makes the solver body and installs
 * integrateVelocity and integratePosition as its step callbacks; these find the PhysicsBody again
 * through the solver body's user data. For a body in a space, changes to shapes, type, mass or
 * moment go through the owning PhysicsWorld; otherwise they reach the solver directly. followNode
 * copies the node's scene placement onto the body, and moveNode copies it back.
 */
#include "engine/physics/PhysicsBody.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include <algorithm>
#include <cmath>

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/base/Provided.h"
#include "engine/base/ScopedFlag.h"
#include "engine/physics/NodePhysicsImpl.h"
#include "engine/physics/PhysicsHelper.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsShapeBox.h"
#include "engine/physics/PhysicsShapeCircle.h"
#include "engine/physics/PhysicsShapeEdgeBox.h"
#include "engine/physics/PhysicsShapeEdgeChain.h"
#include "engine/physics/PhysicsShapeEdgePolygon.h"
#include "engine/physics/PhysicsShapeEdgeSegment.h"
#include "engine/physics/PhysicsShapePolygon.h"
#include "engine/physics/PhysicsWorld.h"

namespace mg {

using physics::finite;
using physics::kRadiansToDegrees;
using physics::toCp;
using physics::toVec2;

namespace {

// Nodes hold their bodies, and scenes make and step their worlds, through
// this. It is set here, where bodies are made, so that it is linked in
// wherever a body can be.
[[maybe_unused]] const bool g_provided =
    (Provided<NodePhysics>::set([]() -> NodePhysics* { return NodePhysicsImpl::getInstance(); }), true);

// Velocities stay below this, so that a step can never carry a body out of range.
constexpr double kMaxSpeed = 1e12;

// Anything at or above PHYSICS_INFINITY counts as infinite, so callers may pass the constant or
// any larger value.
bool infinite(float value) { return value >= PHYSICS_INFINITY; }

// Finite values are clamped to [-limit, limit], while NaN and infinities become 0. With limit
// 1e12, 3e12 gives 1e12 and -inf gives 0.
double saneNumber(double value, double limit) {
    return std::isfinite(value) ? std::max(-limit, std::min(limit, value)) : 0.0;
}

cpVect saneVector(cpVect v, double limit) { return cpv(saneNumber(v.x, limit), saneNumber(v.y, limit)); }

// Scales the vector down to the limit and keeps its direction. (3e12, 4e12) has length 5e12, so
// with limit 1e12 it becomes (0.6e12, 0.8e12). Shorter vectors, zero included, pass unchanged, so
// no division by zero happens.
cpVect limitLength(cpVect v, double limit) {
    const double length = cpvlength(v);
    return length > limit ? cpvmult(v, limit / length) : v;
}

// The rotation of a node in the scene, degrees clockwise.
float sceneRotation(const Node* node) {
    // Adds the node's rotation to every ancestor's: a node at 30 inside a parent at 45 gives 75.
    float rotation = node->getRotation();
    for (const Node* p = node->getParent(); p; p = p->getParent()) rotation += p->getRotation();
    return rotation;
}

// The solver's velocity callback, called during a step with the space's gravity, damping and step
// length.
void integrateVelocity(cpBody* solverBody, cpVect gravity, double damping, double dt) {
    auto* body = static_cast<PhysicsBody*>(cpBodyGetUserData(solverBody));
    cpBody* b = solverBody;
    // A resting body has its velocities, force and torque zeroed and skips integration. Any setter
    // or apply call that clears _resting lets it move again.
    if (body->isResting()) {
        b->v = cpvzero;
        b->w = 0.0;
        b->f = cpvzero;
        b->t = 0.0;
        return;
    }
    // The solver checks the body on the way: hand it only sane numbers.
    body->sanitize();
    // cpBodyUpdateVelocity applies the space's damping. The body's own damping then multiplies on
    // top, and gravity is left out for bodies that disabled it.
    cpBodyUpdateVelocity(b, body->isGravityEnabled() ? gravity : cpvzero, damping, dt);
    // Per-step factor. Damping 2 at dt 1/60 gives 1 - 2/60 ≈ 0.967. The clamp at 0 means damping
    // 120 at that dt stops the body (max(0, -1) = 0) instead of reversing it.
    const double linear = std::max(0.0, 1.0 - dt * body->getLinearDamping());
    const double angular = std::max(0.0, 1.0 - dt * body->getAngularDamping());
    // The velocity is cleaned first, then capped at the smaller of the body's limit and kMaxSpeed,
    // so the default limit PHYSICS_INFINITY still ends at kMaxSpeed.
    b->v = limitLength(saneVector(cpvmult(b->v, linear), kMaxSpeed),
                       std::min<double>(body->getVelocityLimit(), kMaxSpeed));
    const double w = saneNumber(b->w * angular, kMaxSpeed);
    const double wLimit = std::min<double>(body->getAngularVelocityLimit(), kMaxSpeed);
    // The clamp works both ways because angular velocity has a sign: with limit 5, -8 becomes -5.
    b->w = std::max(-wLimit, std::min(wLimit, w));
}

// The solver's position callback: the velocities and the solver's bias velocities are cleaned
// before the step uses them.
void integratePosition(cpBody* b, double dt) {
    b->v = saneVector(b->v, kMaxSpeed);
    b->w = saneNumber(b->w, kMaxSpeed);
    b->v_bias = saneVector(b->v_bias, kMaxSpeed);
    b->w_bias = saneNumber(b->w_bias, kMaxSpeed);
    // A body never leaves the range in which positions are finite.
    if (!finite(cpvadd(b->p, cpvmult(cpvadd(b->v, b->v_bias), dt)))) b->v = b->v_bias = cpvzero;
    // The angle gets the same test. On failure only the spin and its bias stop, and the position
    // still updates below.
    if (!finite(b->a + (b->w + b->w_bias) * dt)) b->w = b->w_bias = 0.0;
    cpBodyUpdatePosition(b, dt);
}

}  // namespace

// ---------------------------------------------------------------- creation

PhysicsBody* PhysicsBody::create() {
    // Both values are marked as defaults, so the first shape added replaces them instead of adding
    // to them (see addMass).
    PhysicsBody* body = create(MASS_DEFAULT, MOMENT_DEFAULT);
    body->_massDefault = body->_momentDefault = true;
    return body;
}

PhysicsBody* PhysicsBody::create(float mass) {
    PhysicsBody* body = create(mass, MOMENT_DEFAULT);
    // init refuses a mass that is not positive, NaN included, so the body is checked before its
    // moment is marked default.
    if (body) body->_momentDefault = true;
    return body;
}

PhysicsBody* PhysicsBody::create(float mass, float moment) {
    return initAutoreleased(new PhysicsBody(), [&](PhysicsBody* body) { return body->init(mass, moment); });
}

bool PhysicsBody::init(float mass, float moment) {
    // The negated comparisons also fail NaN, since NaN > 0 is false.
    if (!(mass > 0.0f) || !(moment > 0.0f)) return false;
    _mass = mass;
    _moment = moment;
    _massDefault = _momentDefault = false;
    // The solver starts at mass and moment 1, and updateSolverMass sets the real type and values
    // right below.
    _solverBody = cpBodyNew(1.0, 1.0);
    // The integrate callbacks reach this PhysicsBody only through this user data.
    cpBodySetUserData(_solverBody, this);
    cpBodySetVelocityUpdateFunc(_solverBody, integrateVelocity);
    cpBodySetPositionUpdateFunc(_solverBody, integratePosition);
    updateSolverMass();
    return true;
}

PhysicsBody* PhysicsBody::withShape(PhysicsShape* shape, bool dynamic) {
    // A shape creator that failed gives null here, so the body creators answer null too.
    if (!shape) return nullptr;
    PhysicsBody* body = create();
    // create() marked mass and moment as defaults, so the shape's own mass and moment take their
    // place.
    body->addShape(shape);
    // The edge creators pass false here, which makes the solver body static.
    body->setDynamic(dynamic);
    return body;
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset) {
    return withShape(PhysicsShapeCircle::create(radius, material, offset), true);
}

PhysicsBody* PhysicsBody::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    return withShape(PhysicsShapeBox::create(size, material, offset), true);
}

PhysicsBody* PhysicsBody::createPolygon(const Vec2* points, int count, const PhysicsMaterial& material,
                                        const Vec2& offset) {
    return withShape(PhysicsShapePolygon::create(points, count, material, offset), true);
}

PhysicsBody* PhysicsBody::createEdgeSegment(const Vec2& a, const Vec2& b, const PhysicsMaterial& material,
                                            float border) {
    return withShape(PhysicsShapeEdgeSegment::create(a, b, material, border), false);
}

PhysicsBody* PhysicsBody::createEdgeBox(const Size& size, const PhysicsMaterial& material, float border,
                                        const Vec2& offset) {
    return withShape(PhysicsShapeEdgeBox::create(size, material, border, offset), false);
}

PhysicsBody* PhysicsBody::createEdgePolygon(const Vec2* points, int count, const PhysicsMaterial& material,
                                            float border) {
    return withShape(PhysicsShapeEdgePolygon::create(points, count, material, border), false);
}

PhysicsBody* PhysicsBody::createEdgeChain(const Vec2* points, int count, const PhysicsMaterial& material,
                                          float border) {
    return withShape(PhysicsShapeEdgeChain::create(points, count, material, border), false);
}

PhysicsBody::~PhysicsBody() {
    // A body in a world is held by it, so nothing of it is in a space now.
    while (!_joints.empty()) delete _joints.back();
    for (PhysicsShape* shape : _shapes) shape->detach();
    _shapes.clear();
    if (_solverBody) cpBodyFree(_solverBody);
}

// ---------------------------------------------------------------- shapes

PhysicsShape* PhysicsBody::addShape(PhysicsShape* shape, bool addMassAndMoment) {
    // Adding a shape that is already on this body changes nothing, so its mass is never counted
    // twice.
    if (!shape) return nullptr;
    if (shape->getBody() == this) return shape;
    // Handlers run once it is on; those of its old body's contacts may drop
    // it again, so the answer lives at least to the end of the frame.
    shape->retain();
    shape->autorelease();
    PhysicsWorld::batch([&] {
        // A shape taken from another body first leaves that body, which by removeShape's default
        // loses the shape's mass and moment, and only then joins this one.
        if (PhysicsBody* old = shape->getBody()) old->removeShape(shape);
        _shapes.pushBack(shape);
        shape->attach(this);
        // With the default flag set, mass 1 plus a shape of mass 3 ends at 3, not 4.
        if (addMassAndMoment) {
            addMass(shape->getMass());
            addMoment(shape->getMoment());
        }
        changed();
    });
    return shape;
}

void PhysicsBody::removeShape(PhysicsShape* shape, bool reduceMassAndMoment) {
    // A null shape, or one that is not on this body, gives -1 and nothing changes.
    const ssize_t index = shape ? _shapes.getIndex(shape) : -1;
    if (index < 0) return;
    PhysicsWorld::batch([&] {  // handlers run once it is off
        if (reduceMassAndMoment) {
            // The mass is reduced through addMass, which falls back to MASS_DEFAULT: mass 3 minus
            // a shape of mass 3 gives 1 with the default flag set.
            addMass(-shape->getMass());
            addMoment(-shape->getMoment());
        }
        // Detached first; the world whose space holds it (this body's, or
        // the one it is leaving) takes it out and holds it until then.
        shape->detach();
        if (PhysicsWorld* world = PhysicsWorld::owning(shape->space())) world->shapeChanged(shape);
        _shapes.erase(index);
    });
}

// An unknown tag gives null, which removeShape ignores.
void PhysicsBody::removeShape(int tag, bool reduceMassAndMoment) { removeShape(getShape(tag), reduceMassAndMoment); }

void PhysicsBody::removeAllShapes(bool reduceMassAndMoment) {
    PhysicsWorld::batch([&] {
        while (!_shapes.empty()) removeShape(_shapes.back(), reduceMassAndMoment);
    });
}

PhysicsShape* PhysicsBody::getShape(int tag) const {
    // When several shapes share the tag, the first one in the list is answered.
    for (PhysicsShape* shape : _shapes)
        if (shape->getTag() == tag) return shape;
    return nullptr;
}

void PhysicsBody::addJoint(PhysicsJoint* joint) {
    // A joint added twice is listed only once.
    if (std::find(_joints.begin(), _joints.end(), joint) == _joints.end()) _joints.push_back(joint);
}

void PhysicsBody::removeJoint(PhysicsJoint* joint) {
    // Every copy of the joint is removed; a joint that is not listed leaves the list as it was.
    _joints.erase(std::remove(_joints.begin(), _joints.end(), joint), _joints.end());
}

// ---------------------------------------------------------------- forces and velocities

void PhysicsBody::applyForce(const Vec2& force, const Vec2& offset) {
    MG_ASSERT_RETURN(finite(force) && finite(offset), "PhysicsBody::applyForce: non-finite force or offset");
    // The sum is checked before anything is applied, so a force that is finite alone but overflows
    // the accumulated force is refused whole.
    const cpVect total = cpvadd(cpBodyGetForce(_solverBody), toCp(force));
    MG_ASSERT_RETURN(finite(total), "PhysicsBody::applyForce: the force is too large");
    // Any push wakes a resting body.
    _resting = false;
    cpBodyApplyForceAtLocalPoint(_solverBody, toCp(force), toCp(offset));
    // A force at an offset also adds torque, which is clamped to physics::kMaxMagnitude instead of
    // being refused.
    cpBodySetTorque(_solverBody, saneNumber(cpBodyGetTorque(_solverBody), physics::kMaxMagnitude));
}

void PhysicsBody::resetForces() {
    cpBodySetForce(_solverBody, cpvzero);
    cpBodySetTorque(_solverBody, 0.0);
}

void PhysicsBody::applyImpulse(const Vec2& impulse, const Vec2& offset) {
    MG_ASSERT_RETURN(finite(impulse) && finite(offset), "PhysicsBody::applyImpulse: non-finite impulse or offset");
    _resting = false;
    cpBodyApplyImpulseAtLocalPoint(_solverBody, toCp(impulse), toCp(offset));
    // A large impulse on a small mass can give huge velocities, so they are capped at once and not
    // only at the next step.
    _solverBody->v = limitLength(saneVector(_solverBody->v, kMaxSpeed), kMaxSpeed);
    _solverBody->w = saneNumber(_solverBody->w, kMaxSpeed);
}

void PhysicsBody::applyTorque(float torque) {
    const double total = cpBodyGetTorque(_solverBody) + torque;
    MG_ASSERT_RETURN(finite(total), "PhysicsBody::applyTorque: non-finite or too large torque");
    _resting = false;
    cpBodySetTorque(_solverBody, total);
}

void PhysicsBody::setVelocity(const Vec2& velocity) {
    MG_ASSERT_RETURN(finite(velocity), "PhysicsBody::setVelocity: non-finite velocity");
    _resting = false;
    // Only kMaxSpeed caps the length here; the body's own velocity limit applies at the next step,
    // in integrateVelocity.
    cpBodySetVelocity(_solverBody, limitLength(toCp(velocity), kMaxSpeed));
}

Vec2 PhysicsBody::getVelocity() const { return toVec2(cpBodyGetVelocity(_solverBody)); }

void PhysicsBody::setAngularVelocity(float velocity) {
    MG_ASSERT_RETURN(finite(velocity), "PhysicsBody::setAngularVelocity: non-finite velocity");
    _resting = false;
    cpBodySetAngularVelocity(_solverBody, saneNumber(velocity, kMaxSpeed));
}

float PhysicsBody::getAngularVelocity() const { return static_cast<float>(cpBodyGetAngularVelocity(_solverBody)); }

void PhysicsBody::setVelocityLimit(float limit) {
    // NaN fails the check too. A limit of 0 is allowed, and the step then holds the body's
    // velocity at zero.
    MG_ASSERT_RETURN(limit >= 0.0f, "PhysicsBody::setVelocityLimit: the limit must not be negative");
    _velocityLimit = limit;
}

void PhysicsBody::setAngularVelocityLimit(float limit) {
    MG_ASSERT_RETURN(limit >= 0.0f, "PhysicsBody::setAngularVelocityLimit: the limit must not be negative");
    _angularVelocityLimit = limit;
}

Vec2 PhysicsBody::getVelocityAtLocalPoint(const Vec2& point) const {
    // A non-finite point answers zero and never reaches the solver.
    return finite(point) ? toVec2(cpBodyGetVelocityAtLocalPoint(_solverBody, toCp(point))) : Vec2::ZERO;
}

Vec2 PhysicsBody::getVelocityAtWorldPoint(const Vec2& point) const {
    return finite(point) ? toVec2(cpBodyGetVelocityAtWorldPoint(_solverBody, toCp(point))) : Vec2::ZERO;
}

void PhysicsBody::setLinearDamping(float damping) {
    MG_ASSERT_RETURN(physics::nonNegative(damping),
                     "PhysicsBody::setLinearDamping: the damping must be finite and not negative");
    _linearDamping = damping;
}

void PhysicsBody::setAngularDamping(float damping) {
    MG_ASSERT_RETURN(physics::nonNegative(damping),
                     "PhysicsBody::setAngularDamping: the damping must be finite and not negative");
    _angularDamping = damping;
}

// Force and torque are clamped to physics::kMaxMagnitude; velocities are clamped to kMaxSpeed.
void PhysicsBody::sanitize() {
    cpBody* b = _solverBody;
    b->v = saneVector(b->v, kMaxSpeed);
    b->w = saneNumber(b->w, kMaxSpeed);
    b->f = saneVector(b->f, physics::kMaxMagnitude);
    b->t = saneNumber(b->t, physics::kMaxMagnitude);
}

// ---------------------------------------------------------------- mass and moment

void PhysicsBody::setMass(float mass) {
    MG_ASSERT_RETURN(mass > 0.0f, "PhysicsBody::setMass: the mass must be positive");
    // Anything at or above PHYSICS_INFINITY is stored as the constant itself, so solverType sees a
    // single infinite value.
    _mass = infinite(mass) ? PHYSICS_INFINITY : mass;
    // A mass set by hand is no longer a default, so shapes added later add to it.
    _massDefault = false;
    updateSolverMass();
}

void PhysicsBody::addMass(float mass) {
    // NaN and zero return before updateSolverMass, so the solver is left untouched.
    if (std::isnan(mass) || mass == 0.0f) return;
    // An infinite shape makes the body's mass infinite, whatever it was before.
    if (infinite(mass)) {
        _mass = PHYSICS_INFINITY;
        _massDefault = false;
    } else if (infinite(-mass)) {
        if (infinite(_mass)) {
            _mass = MASS_DEFAULT;
            _massDefault = true;
        }
    } else if (!infinite(_mass)) {
        // The default is a placeholder that the first real amount replaces: default 1 plus 3 gives
        // 3.
        if (_massDefault) {
            _mass = 0.0f;
            _massDefault = false;
        }
        if (_mass + mass > 0.0f) {
            _mass += mass;
        } else {
            // A sum that is not positive falls back: mass 2 plus -5 would be -3, so the mass
            // becomes MASS_DEFAULT again with the flag set.
            _mass = MASS_DEFAULT;
            _massDefault = true;
        }
    }
    updateSolverMass();
}

void PhysicsBody::setMoment(float moment) {
    MG_ASSERT_RETURN(moment > 0.0f, "PhysicsBody::setMoment: the moment must be positive");
    _moment = infinite(moment) ? PHYSICS_INFINITY : moment;
    _momentDefault = false;
    updateSolverMass();
}

// Same rules as addMass, with MOMENT_DEFAULT: default 200 plus a shape's 50 gives 50, and 50 minus
// 80 gives 200 with the flag set.
void PhysicsBody::addMoment(float moment) {
    if (std::isnan(moment) || moment == 0.0f) return;
    if (infinite(moment)) {
        _moment = PHYSICS_INFINITY;
        _momentDefault = false;
    } else if (infinite(-moment)) {
        if (infinite(_moment)) {
            _moment = MOMENT_DEFAULT;
            _momentDefault = true;
        }
    } else if (!infinite(_moment)) {
        if (_momentDefault) {
            _moment = 0.0f;
            _momentDefault = false;
        }
        if (_moment + moment > 0.0f) {
            _moment += moment;
        } else {
            _moment = MOMENT_DEFAULT;
            _momentDefault = true;
        }
    }
    updateSolverMass();
}

int PhysicsBody::solverType() const {
    // Non-dynamic bodies are static. Dynamic bodies with infinite mass become kinematic, so
    // contacts and forces cannot move them.
    return !_dynamic ? CP_BODY_TYPE_STATIC : infinite(_mass) ? CP_BODY_TYPE_KINEMATIC : CP_BODY_TYPE_DYNAMIC;
}

bool PhysicsBody::hasSolverType() const { return cpBodyGetType(_solverBody) == solverType(); }

cpSpace* PhysicsBody::space() const { return cpBodyGetSpace(_solverBody); }

void PhysicsBody::updateSolverMass() {
    // A body in a space changes through the world of that space, which keeps
    // its shapes' contacts and its joints in step with it.
    if (PhysicsWorld* world = PhysicsWorld::owning(space()))
        world->bodyChanged(this);
    else
        applySolverType();
}

void PhysicsBody::applySolverType() {
    const auto type = static_cast<cpBodyType>(solverType());
    // The type is set only when it differs.
    if (cpBodyGetType(_solverBody) != type) cpBodySetType(_solverBody, type);
    // Chipmunk takes mass and moment only on dynamic bodies.
    if (type != CP_BODY_TYPE_DYNAMIC) return;
    cpBodySetMass(_solverBody, _mass);
    // With rotation disabled or an infinite moment, the solver gets an infinite moment, so torques
    // and contacts cannot turn the body.
    cpBodySetMoment(_solverBody, _rotationEnabled && !infinite(_moment) ? _moment : INFINITY);
}

// ---------------------------------------------------------------- state

void PhysicsBody::setDynamic(bool dynamic) {
    // An unchanged value skips the solver and world update.
    if (dynamic == _dynamic) return;
    _dynamic = dynamic;
    updateSolverMass();
}

void PhysicsBody::setEnable(bool enable) {
    if (enable == _enabled) return;
    _enabled = enable;
    // Only the world is told, because solverType and the mass do not depend on this flag.
    changed();
}

void PhysicsBody::setRotationEnable(bool enable) {
    _rotationEnabled = enable;
    updateSolverMass();
}

void PhysicsBody::setResting(bool rest) {
    _resting = rest;
    // Velocities are zeroed at once; integrateVelocity clears force and torque at the next step.
    // Clearing the flag leaves the velocities at zero.
    if (rest) {
        cpBodySetVelocity(_solverBody, cpvzero);
        cpBodySetAngularVelocity(_solverBody, 0.0);
    }
}

void PhysicsBody::changed() {
    // A body outside any world has nothing to catch up with.
    if (_world) _world->bodyChanged(this);
}

void PhysicsBody::removeFromWorld() {
    if (_world) _world->removeBody(this);
}

// ---------------------------------------------------------------- place

Vec2 PhysicsBody::getPosition() const { return toVec2(cpBodyGetPosition(_solverBody)); }

// Chipmunk angles are radians counter-clockwise, and nodes use degrees clockwise, so the sign
// flips.
float PhysicsBody::getRotation() const { return static_cast<float>(-cpBodyGetAngle(_solverBody)) * kRadiansToDegrees; }

void PhysicsBody::setPositionOffset(const Vec2& offset) {
    MG_ASSERT_RETURN(finite(offset), "PhysicsBody::setPositionOffset: non-finite offset");
    _positionOffset = offset;
    // The offset applies at once, by placing the body again from its node.
    followNode();
}

void PhysicsBody::setRotationOffset(float rotation) {
    MG_ASSERT_RETURN(finite(rotation), "PhysicsBody::setRotationOffset: non-finite rotation");
    _rotationOffset = rotation;
    followNode();
}

Vec2 PhysicsBody::local2World(const Vec2& point) const {
    return finite(point) ? toVec2(cpBodyLocalToWorld(_solverBody, toCp(point))) : Vec2::ZERO;
}

Vec2 PhysicsBody::world2Local(const Vec2& point) const {
    return finite(point) ? toVec2(cpBodyWorldToLocal(_solverBody, toCp(point))) : Vec2::ZERO;
}

void PhysicsBody::followNode() {
    // Calls made while moveNode sets the node are ignored, so the body is not placed back from the
    // values it just wrote.
    if (!_node || _movingNode) return;
    const Node* parent = _node->getParent();
    // The parent converts the node's position into scene space; a node without a parent is taken
    // as already in it. The offset is added in scene space and is not turned with the node.
    const Vec2 position =
        (parent ? parent->convertToWorldSpace(_node->getPosition()) : _node->getPosition()) + _positionOffset;
    const float rotation = sceneRotation(_node) + _rotationOffset;
    // A non-finite placement leaves the body where it was.
    if (!finite(position) || !finite(rotation)) return;
    cpBodySetPosition(_solverBody, toCp(position));
    cpBodySetAngle(_solverBody, -rotation / kRadiansToDegrees);
    // Only bodies with _dynamic false report the move to their world.
    if (PhysicsWorld* world = PhysicsWorld::owning(space()); world && !_dynamic) world->bodyMoved(this);
}

// Reverses followNode. A body at scene rotation 75 with offset 0, under parents adding up to 45,
// gives the node a rotation of 30.
void PhysicsBody::moveNode() {
    if (!_node) return;
    const Node* parent = _node->getParent();
    const Vec2 position = getPosition() - _positionOffset;
    const float parentRotation = parent ? sceneRotation(parent) : 0.0f;
    // The flag stays set until the method returns, covering both node setters.
    ScopedFlag moving(_movingNode);
    _node->setPosition(parent ? parent->convertToNodeSpace(position) : position);
    _node->setRotation(getRotation() - _rotationOffset - parentRotation);
}

// ---------------------------------------------------------------- tag, group and bitmasks

void PhysicsBody::setGroup(int group) {
    _group = group;
    // The group is stored and pushed to every current shape; the three bitmask setters below do
    // the same.
    for (PhysicsShape* shape : _shapes) shape->setGroup(group);
}

void PhysicsBody::setCategoryBitmask(int bitmask) {
    _categoryBitmask = bitmask;
    for (PhysicsShape* shape : _shapes) shape->setCategoryBitmask(bitmask);
}

void PhysicsBody::setCollisionBitmask(int bitmask) {
    _collisionBitmask = bitmask;
    for (PhysicsShape* shape : _shapes) shape->setCollisionBitmask(bitmask);
}

void PhysicsBody::setContactTestBitmask(int bitmask) {
    _contactTestBitmask = bitmask;
    for (PhysicsShape* shape : _shapes) shape->setContactTestBitmask(bitmask);
}

}  // namespace mg
