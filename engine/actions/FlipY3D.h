#pragma once
#include "engine/actions/FlipX3D.h"

namespace mg {

// Turns the picture over around its horizontal axis (a 1 x 1 grid).
class FlipY3D : public FlipX3D {
public:
    static FlipY3D* create(float duration);

    FlipY3D* clone() const override;
    void update(float time) override;

    FlipY3D() = default;
};

}  // namespace mg
