#pragma once
#include "engine/math/Size.h"
#include "engine/physics/PhysicsShapeEdgePolygon.h"

namespace mg {

// The outline of a rectangle centred on an offset.
class PhysicsShapeEdgeBox : public PhysicsShapeEdgePolygon {
public:
    // Null for a size that is not positive, a negative border or non-finite values.
    static PhysicsShapeEdgeBox* create(const Size& size,
                                       const PhysicsMaterial& material = PHYSICSSHAPE_MATERIAL_DEFAULT,
                                       float border = 0, const Vec2& offset = Vec2::ZERO);

protected:
    bool init(const Size& size, const PhysicsMaterial& material, float border, const Vec2& offset);
};

}  // namespace mg
