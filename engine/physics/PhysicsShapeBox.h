#pragma once
#include "engine/math/Size.h"
#include "engine/physics/PhysicsShapePolygon.h"

namespace mg {

// A rectangle centred on an offset from the body's origin.
class PhysicsShapeBox : public PhysicsShapePolygon {
public:
    // Null for a size that is not positive, or non-finite values.
    static PhysicsShapeBox* create(const Size& size, const PhysicsMaterial& material = PHYSICSSHAPE_MATERIAL_DEFAULT,
                                   const Vec2& offset = Vec2::ZERO);
    Size getSize() const { return _size; }

protected:
    bool init(const Size& size, const PhysicsMaterial& material, const Vec2& offset);

    Size _size;
};

}  // namespace mg
