/*
 * Builds a rectangle's outline as a closed edge polygon. The size and offset are checked here and
 * the four corners are laid out around the offset. The edge-polygon initialisation then checks
 * border and material and makes the segments under the EDGEBOX type.
 */
#include "engine/physics/PhysicsShapeEdgeBox.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/physics/PhysicsHelper.h"

namespace mg {

PhysicsShapeEdgeBox* PhysicsShapeEdgeBox::create(const Size& size, const PhysicsMaterial& material, float border,
                                                 const Vec2& offset) {
    return initAutoreleased(new PhysicsShapeEdgeBox(),
                            [&](PhysicsShapeEdgeBox* box) { return box->init(size, material, border, offset); });
}

bool PhysicsShapeEdgeBox::init(const Size& size, const PhysicsMaterial& material, float border, const Vec2& offset) {
    if (!physics::validSize(size) || !physics::finite(offset)) return false;
    const float w = size.width / 2, h = size.height / 2;
    // Corners run counterclockwise from the lower left at half extents around the offset: size 4×2
    // at offset (1,0) gives (-1,-1), (3,-1), (3,1), (-1,1).
    const Vec2 corners[4] = {offset + Vec2(-w, -h), offset + Vec2(w, -h), offset + Vec2(w, h), offset + Vec2(-w, h)};
    _offset = offset;
    return PhysicsShapeEdgePolygon::init(corners, 4, material, border, Type::EDGEBOX);
}

}  // namespace mg
