#pragma once
#include "engine/actions/Grid3DAction.h"

namespace mg {

// Shakes every vertex by a random offset within a range.
class Shaky3D : public Grid3DAction {
public:
    static Shaky3D* create(float duration, const Size& gridSize, int range, bool shakeZ);

    Shaky3D* clone() const override;
    void update(float time) override;

    Shaky3D() = default;
    bool initWithDuration(float duration, const Size& gridSize, int range, bool shakeZ);

protected:
    int _randrange = 0;
    bool _shakeZ = false;
};

}  // namespace mg
