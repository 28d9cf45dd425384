/*
 * Builds a solid disc at an offset from the body's origin. init checks its inputs, makes one
 * solver circle, and derives area, mass and moment from radius, density and offset.
 */
#include "engine/physics/PhysicsShapeCircle.h"

#include <chipmunk/chipmunk.h>

#include "engine/base/InitAutoreleased.h"
#include "engine/physics/PhysicsHelper.h"

namespace mg {

PhysicsShapeCircle* PhysicsShapeCircle::create(float radius, const PhysicsMaterial& material, const Vec2& offset) {
    return initAutoreleased(new PhysicsShapeCircle(),
                            [&](PhysicsShapeCircle* circle) { return circle->init(radius, material, offset); });
}

bool PhysicsShapeCircle::init(float radius, const PhysicsMaterial& material, const Vec2& offset) {
    // The radius must be positive, the material must pass validMaterial, and the offset must be
    // finite. Otherwise creation fails before any solver shape is made.
    if (!physics::positive(radius) || !physics::validMaterial(material) || !physics::finite(offset)) return false;
    PhysicsShape::init(Type::CIRCLE, material);
    _radius = radius;
    _offset = offset;
    addSolverShape(cpCircleShapeNew(sharedSolverBody(), radius, physics::toCp(offset)));
    updateMassFromGeometry(calculateArea(radius));
    return true;
}

// An inner radius of 0 makes this the full disc, pi times r squared.
float PhysicsShapeCircle::calculateArea(float radius) { return static_cast<float>(cpAreaForCircle(0, radius)); }

float PhysicsShapeCircle::calculateMoment(float mass, float radius, const Vec2& offset) {
    // An immovable mass gives an immovable moment without calling the solver with infinity.
    if (mass >= PHYSICS_INFINITY) return PHYSICS_INFINITY;
    // The offset is included, so the moment is about the body's origin, not the disc's centre.
    return static_cast<float>(cpMomentForCircle(mass, 0, radius, physics::toCp(offset)));
}

float PhysicsShapeCircle::calculateDefaultMoment() { return calculateMoment(_mass, _radius, _offset); }

bool PhysicsShapeCircle::containsLocalPoint(const Vec2& point) const {
    // Squared distances avoid a square root, and the edge counts as inside. For example, with
    // radius 2 at offset (1,0), the point (3,0) is at squared distance 4 and is inside.
    return point.distanceSquared(_offset) <= _radius * _radius;
}

}  // namespace mg
