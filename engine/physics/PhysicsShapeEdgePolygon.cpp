/*
 * Creates a closed outline of edge segments. Points, border and material are checked, the base
 * shape is set up under the given type, and the points become segments, with one more joining the
 * last point back to the first.
 */
#include "engine/physics/PhysicsShapeEdgePolygon.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/physics/PhysicsHelper.h"

namespace mg {

PhysicsShapeEdgePolygon* PhysicsShapeEdgePolygon::create(const Vec2* points, int count, const PhysicsMaterial& material,
                                                         float border) {
    return initAutoreleased(new PhysicsShapeEdgePolygon(), [&](PhysicsShapeEdgePolygon* edges) {
        return edges->init(points, count, material, border, Type::EDGEPOLYGON);
    });
}

// The type is a parameter so that PhysicsShapeEdgeBox can run this same initialisation under
// EDGEBOX.
bool PhysicsShapeEdgePolygon::init(const Vec2* points, int count, const PhysicsMaterial& material, float border,
                                   Type type) {
    if (!physics::validPoints(points, count, 3, physics::kMaxEdgePoints) || !physics::nonNegative(border) ||
        !physics::validMaterial(material))
        return false;
    PhysicsShape::init(type, material);
    // true closes the outline, so n points give n segments: a triangle gives three.
    return initSegments(points, count, true, border);
}

}  // namespace mg
