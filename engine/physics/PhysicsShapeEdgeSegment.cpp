/*
 * Creates a single edge segment between two points. They are put into an array so the shared point
 * checks and segment building can take them, and the base shape is then set up under the
 * EDGESEGMENT type.
 */
#include "engine/physics/PhysicsShapeEdgeSegment.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/physics/PhysicsHelper.h"

namespace mg {

PhysicsShapeEdgeSegment* PhysicsShapeEdgeSegment::create(const Vec2& a, const Vec2& b, const PhysicsMaterial& material,
                                                         float border) {
    return initAutoreleased(new PhysicsShapeEdgeSegment(),
                            [&](PhysicsShapeEdgeSegment* edge) { return edge->init(a, b, material, border); });
}

bool PhysicsShapeEdgeSegment::init(const Vec2& a, const Vec2& b, const PhysicsMaterial& material, float border) {
    const Vec2 points[2] = {a, b};
    // Exactly two points are required, and equal points, which would make a segment of length
    // zero, are refused along with a negative border.
    if (!physics::validPoints(points, 2, 2, 2) || a == b || !physics::nonNegative(border) ||
        !physics::validMaterial(material))
        return false;
    PhysicsShape::init(Type::EDGESEGMENT, material);
    // Open with two points, so exactly one segment is made.
    return initSegments(points, 2, false, border);
}

}  // namespace mg
