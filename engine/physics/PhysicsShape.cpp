/*
 * Shared logic for collision shapes. It owns the solver shapes, copies material values into them,
 * and moves them between the shared static body and the owning body's solver body. It keeps mass
 * and moment and passes changes on to the body. It also offers point tests and centroid maths for
 * point-based shapes. Subclasses build their geometry on sharedSolverBody(), then call
 * addSolverShape and updateMassFromGeometry, and the world later moves the shapes through attach,
 * detach or syncSolverBody.
 */
#include "engine/physics/PhysicsShape.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Macros.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsHelper.h"
#include "engine/physics/PhysicsWorld.h"

namespace mg {

using physics::nonNegative;
using physics::toCp;

namespace {
// Negative and NaN masses are refused; anything from PHYSICS_INFINITY up is infinite.
bool validMass(float mass) { return mass >= 0.0f; }

// A shape's share of its body's mass or moment becomes value, added to the
// body in two parts: handlers of the contacts that a change of the body's
// kind ends run once both are made.
template <class Add>
void replaceShare(float& share, float value, PhysicsBody* body, Add add) {
    PhysicsWorld::batch([&] {
        const float old = std::exchange(share, value);
        // The body's total is adjusted by a difference rather than recomputed. For example, a
        // share going from 2 to 5 sends -2 then +5, a net +3. With no body, only the share
        // changes.
        if (body) {
            add(body, -old);
            add(body, value);
        }
    });
}
}  // namespace

cpBody* PhysicsShape::sharedSolverBody() {
    // Solver shapes need a body; shapes on no body hang on this one.
    static cpBody* body = cpBodyNewStatic();
    return body;
}

PhysicsShape::~PhysicsShape() {
    // The shape owns its solver shapes and frees them with itself.
    for (cpShape* shape : _solverShapes) cpShapeFree(shape);
}

bool PhysicsShape::init(Type type, const PhysicsMaterial& material) {
    _type = type;
    _material = material;
    return true;
}

void PhysicsShape::addSolverShape(cpShape* shape) {
    // The user data points back to this shape, so a solver shape can be traced to its owner.
    // Friction and elasticity are copied from the material at the time of adding.
    cpShapeSetUserData(shape, this);
    cpShapeSetFriction(shape, _material.friction);
    cpShapeSetElasticity(shape, _material.restitution);
    _solverShapes.push_back(shape);
}

void PhysicsShape::updateMassFromGeometry(float area) {
    _area = area;
    // For example, a density of 0.1 over an area of 50 gives a mass of 5. The moment is computed
    // afterwards because it depends on the new mass.
    _mass = _material.density * area;
    _moment = calculateDefaultMoment();
}

void PhysicsShape::attach(PhysicsBody* body) {
    _body = body;
    syncSolverBody();
}

void PhysicsShape::detach() {
    _body = nullptr;
    syncSolverBody();
}

void PhysicsShape::syncSolverBody() {
    if (_space) return;  // moved when the world takes it out of its space
    cpBody* solverBody = _body ? _body->solverBody() : sharedSolverBody();
    for (cpShape* shape : _solverShapes)
        if (cpShapeGetBody(shape) != solverBody) cpShapeSetBody(shape, solverBody);
}

void PhysicsShape::setMass(float mass) {
    // validMass lets PHYSICS_INFINITY and anything above it through, because only negative and NaN
    // values fail.
    MG_ASSERT_RETURN(validMass(mass), "PhysicsShape::setMass: the mass must not be negative");
    replaceShare(_mass, mass, _body, [](PhysicsBody* body, float change) { body->addMass(change); });
}

void PhysicsShape::setMoment(float moment) {
    MG_ASSERT_RETURN(validMass(moment), "PhysicsShape::setMoment: the moment must not be negative");
    replaceShare(_moment, moment, _body, [](PhysicsBody* body, float change) { body->addMoment(change); });
}

void PhysicsShape::setDensity(float density) {
    MG_ASSERT_RETURN(nonNegative(density), "PhysicsShape::setDensity: the density must be finite and not negative");
    PhysicsWorld::batch([&] {
        _material.density = density;
        // setMass must come before setMoment, because calculateDefaultMoment reads the mass that
        // setMass has just stored.
        setMass(density * _area);
        setMoment(calculateDefaultMoment());
    });
}

void PhysicsShape::setRestitution(float restitution) {
    MG_ASSERT_RETURN(nonNegative(restitution),
                     "PhysicsShape::setRestitution: the restitution must be finite and not negative");
    _material.restitution = restitution;
    // Restitution is the solver's elasticity, and it is copied into every solver shape.
    for (cpShape* shape : _solverShapes) cpShapeSetElasticity(shape, restitution);
}

void PhysicsShape::setFriction(float friction) {
    MG_ASSERT_RETURN(nonNegative(friction), "PhysicsShape::setFriction: the friction must be finite and not negative");
    _material.friction = friction;
    for (cpShape* shape : _solverShapes) cpShapeSetFriction(shape, friction);
}

void PhysicsShape::setMaterial(const PhysicsMaterial& material) {
    MG_ASSERT_RETURN(physics::validMaterial(material), "PhysicsShape::setMaterial: invalid material");
    // validMaterial is checked once up front, so the three setters below apply the whole material
    // together.
    PhysicsWorld::batch([&] {
        setDensity(material.density);
        setRestitution(material.restitution);
        setFriction(material.friction);
    });
}

bool PhysicsShape::containsPoint(const Vec2& point) const {
    if (!physics::finite(point)) return false;
    // With no body, the world point is tested as it is.
    return containsLocalPoint(_body ? _body->world2Local(point) : point);
}

// The base shape contains no point. Subclasses with an area override this.
bool PhysicsShape::containsLocalPoint(const Vec2&) const { return false; }

bool PhysicsShape::initSegments(const Vec2* points, int count, bool closed, float border) {
    _border = border;
    _points.assign(points, points + count);
    // For example, 4 points give 4 segments when closed, the last wrapping from point 3 to point 0
    // through the modulo, and 3 segments when open.
    const int segments = closed ? count : count - 1;
    for (int i = 0; i < segments; ++i) {
        const Vec2& a = points[i];
        const Vec2& b = points[(i + 1) % count];
        if (a == b) continue;
        addSolverShape(cpSegmentShapeNew(sharedSolverBody(), toCp(a), toCp(b), border));
    }
    // Edges have no area, so with the density formula their mass and area both start at zero.
    updateMassFromGeometry(0.0f);
    // Returns false when every segment had zero length and no solver shape was made.
    return !_solverShapes.empty();
}

bool PhysicsShape::onSegments(const Vec2& point) const {
    const size_t n = _points.size();
    // Chains and single segments are open. The other edge types close back to the first point.
    const size_t segments = _type == Type::EDGECHAIN || _type == Type::EDGESEGMENT ? n - 1 : n;
    for (size_t i = 0; i < segments; ++i) {
        const cpVect a = toCp(_points[i]), b = toCp(_points[(i + 1) % n]);
        const cpVect closest = cpClosetPointOnSegment(toCp(point), a, b);
        // A point lies on an edge when it is within the border radius, plus a small tolerance, of
        // any segment.
        if (cpvdist(closest, toCp(point)) <= _border + 1e-4) return true;
    }
    return false;
}

void PhysicsShape::getPoints(Vec2* outPoints) const {
    if (outPoints) std::copy(_points.begin(), _points.end(), outPoints);
}

Vec2 PhysicsShape::getCenter() {
    return _points.empty() ? getOffset() : getPolyonCenter(_points.data(), getPointsCount());
}

Vec2 PhysicsShape::getPolyonCenter(const Vec2* points, int count) {
    if (!points || count <= 0) return Vec2::ZERO;
    double area = 0, cx = 0, cy = 0, sx = 0, sy = 0;
    for (int i = 0; i < count; ++i) {
        const Vec2& a = points[i];
        const Vec2& b = points[(i + 1) % count];
        // Shoelace sums: area holds twice the signed area, and cx and cy are the matching centroid
        // moments. For the square (0,0),(2,0),(2,2),(0,2), area is 8 and cx and cy are 24 each,
        // giving the centroid (1,1).
        const double cross = static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        area += cross;
        cx += (a.x + b.x) * cross;
        cy += (a.y + b.y) * cross;
        sx += a.x;
        sy += a.y;
    }
    // Points that enclose almost no area, such as collinear ones, fall back to their plain
    // average.
    if (std::fabs(area) < 1e-12) return Vec2(static_cast<float>(sx / count), static_cast<float>(sy / count));
    // Dividing by 3 times the doubled area is the same as dividing by 6 times the signed area.
    return Vec2(static_cast<float>(cx / (3 * area)), static_cast<float>(cy / (3 * area)));
}

void PhysicsShape::recenterPoints(Vec2* points, int count, const Vec2& center) {
    if (!points || count <= 0) return;
    // Every point moves by the same shift, so the shape keeps its form and its centroid lands on
    // center.
    const Vec2 shift = center - getPolyonCenter(points, count);
    for (int i = 0; i < count; ++i) points[i] += shift;
}

}  // namespace mg
