#pragma once
#include "engine/base/Ref.h"

namespace mg {

// The bones of a 3D sprite. Models of the OBJ subset have none, so sprites
// give no skeleton.
class Skeleton3D : public Ref {
protected:
    Skeleton3D() = default;
};

}  // namespace mg
