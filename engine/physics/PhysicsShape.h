#pragma once
#include "engine/base/Ref.h"

namespace mg {

// Base of the physics shapes.
class PhysicsShape : public Ref {
public:
    ~PhysicsShape() override = default;

protected:
    PhysicsShape() = default;
};

}  // namespace mg
