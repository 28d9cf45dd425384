/*
 * Creates an open chain of edge segments. Points, border and material are checked first. The base
 * shape is then set up under the EDGECHAIN type, and the points become segments with none joining
 * the last point back to the first.
 */
#include "engine/physics/PhysicsShapeEdgeChain.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/physics/PhysicsHelper.h"

namespace mg {

PhysicsShapeEdgeChain* PhysicsShapeEdgeChain::create(const Vec2* points, int count, const PhysicsMaterial& material,
                                                     float border) {
    return initAutoreleased(new PhysicsShapeEdgeChain(),
                            [&](PhysicsShapeEdgeChain* chain) { return chain->init(points, count, material, border); });
}

bool PhysicsShapeEdgeChain::init(const Vec2* points, int count, const PhysicsMaterial& material, float border) {
    // Accepts two to physics::kMaxEdgePoints points, and every check runs before
    // PhysicsShape::init.
    if (!physics::validPoints(points, count, 2, physics::kMaxEdgePoints) || !physics::nonNegative(border) ||
        !physics::validMaterial(material))
        return false;
    PhysicsShape::init(Type::EDGECHAIN, material);
    // false leaves the chain open, so n points give n-1 segments: four points, three segments.
    return initSegments(points, count, false, border);
}

}  // namespace mg
