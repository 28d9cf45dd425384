/*
 * Builds a box as a four-point polygon centred on the offset, recording the size that getSize
 * returns.
 */
#include "engine/physics/PhysicsShapeBox.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/physics/PhysicsHelper.h"

namespace mg {

PhysicsShapeBox* PhysicsShapeBox::create(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    return initAutoreleased(new PhysicsShapeBox(),
                            [&](PhysicsShapeBox* box) { return box->init(size, material, offset); });
}

bool PhysicsShapeBox::init(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    if (!physics::validSize(size)) return false;
    // Half extents: a 4 by 2 size gives the corners (-2,-1), (2,-1), (2,1) and (-2,1), in
    // counter-clockwise order.
    const float w = size.width / 2, h = size.height / 2;
    const Vec2 corners[4] = {Vec2(-w, -h), Vec2(w, -h), Vec2(w, h), Vec2(-w, h)};
    // The size is stored before the polygon init runs, even if that init then fails.
    _size = size;
    return PhysicsShapePolygon::init(corners, 4, material, offset, Type::BOX);
}

}  // namespace mg
