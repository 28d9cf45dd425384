#pragma once
#include "engine/actions/Grid3DAction.h"

namespace mg {

// Turns the picture over around its vertical axis (a 1 x 1 grid).
class FlipX3D : public Grid3DAction {
public:
    static FlipX3D* create(float duration);

    FlipX3D* clone() const override;
    void update(float time) override;

    FlipX3D() = default;
    bool initWithDuration(float duration);
    bool initWithSize(const Size& gridSize, float duration);

protected:
    // The coordinate the turn moves: x for a turn around the vertical axis,
    // y for one around the horizontal axis.
    enum class Axis { X, Y };
    void turnOver(Axis axis, float time);
};

}  // namespace mg
