/*
 * Builds and runs a tile-shaking grid effect. Init stores the range and z flag after the grid is
 * set up. Each update passes every corner of every tile through shake, so the offsets are redrawn
 * on each step whatever the progress.
 */
#include "engine/actions/ShakyTiles3D.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

ShakyTiles3D* ShakyTiles3D::create(float duration, const Size& gridSize, int range, bool shakeZ) {
    return initAutoreleased(new ShakyTiles3D(), [&](auto* action) {
        return action->initWithDuration(duration, gridSize, range, shakeZ);
    });
}

bool ShakyTiles3D::initWithDuration(float duration, const Size& gridSize, int range, bool shakeZ) {
    if (!GridAction::initWithDuration(duration, gridSize)) return false;
    _randrange = range;
    _shakeZ = shakeZ;
    return true;
}

ShakyTiles3D* ShakyTiles3D::clone() const { return create(_duration, _gridSize, _randrange, _shakeZ); }

void ShakyTiles3D::update(float) {
    forEachTile([this](int x, int y) {
        // The z flag is forwarded to shake for each corner.
        moveCorners(Vec2(x, y), [this](Vec3& corner) { shake(corner, _randrange, _shakeZ); });
    });
}

}  // namespace mg
