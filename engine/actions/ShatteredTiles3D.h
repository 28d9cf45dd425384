#pragma once
#include "engine/actions/TiledGrid3DAction.h"

namespace mg {

// Shatters the tiles once: their corners keep the random offsets they got
// at the first step.
class ShatteredTiles3D : public TiledGrid3DAction {
public:
    static ShatteredTiles3D* create(float duration, const Size& gridSize, int range, bool shatterZ);

    ShatteredTiles3D* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

    ShatteredTiles3D() = default;
    bool initWithDuration(float duration, const Size& gridSize, int range, bool shatterZ);

protected:
    int _randrange = 0;
    bool _shatterZ = false;
    bool _once = false;
};

}  // namespace mg
