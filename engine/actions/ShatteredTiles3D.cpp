/*
 * Shatters a tiled grid once. After the grid is set up, init stores the range and z flag.
 * startWithTarget clears _once, and the first update that finds a grid shakes every tile corner
 * and then sets _once. Later steps leave the corners in place.
 */
#include "engine/actions/ShatteredTiles3D.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

ShatteredTiles3D* ShatteredTiles3D::create(float duration, const Size& gridSize, int range, bool shatterZ) {
    return initAutoreleased(new ShatteredTiles3D(), [&](auto* action) {
        return action->initWithDuration(duration, gridSize, range, shatterZ);
    });
}

bool ShatteredTiles3D::initWithDuration(float duration, const Size& gridSize, int range, bool shatterZ) {
    if (!GridAction::initWithDuration(duration, gridSize)) return false;
    _randrange = range;
    _shatterZ = shatterZ;
    return true;
}

ShatteredTiles3D* ShatteredTiles3D::clone() const { return create(_duration, _gridSize, _randrange, _shatterZ); }

void ShatteredTiles3D::startWithTarget(Node* target) {
    GridAction::startWithTarget(target);
    // Cleared so that rerunning the action shatters the tiles again.
    _once = false;
}

void ShatteredTiles3D::update(float) {
    // Without a grid nothing happens and _once stays false, so a later step can still shatter.
    if (_once || !getGrid()) return;
    forEachTile([this](int x, int y) {
        moveCorners(Vec2(x, y), [this](Vec3& corner) { shake(corner, _randrange, _shatterZ); });
    });
    _once = true;
}

}  // namespace mg
