#pragma once
#include "engine/actions/TiledGrid3DAction.h"

namespace mg {

// Shakes the corners of every tile by random offsets within a range.
class ShakyTiles3D : public TiledGrid3DAction {
public:
    static ShakyTiles3D* create(float duration, const Size& gridSize, int range, bool shakeZ);

    ShakyTiles3D* clone() const override;
    void update(float time) override;

    ShakyTiles3D() = default;
    bool initWithDuration(float duration, const Size& gridSize, int range, bool shakeZ);

protected:
    int _randrange = 0;
    bool _shakeZ = false;
};

}  // namespace mg
