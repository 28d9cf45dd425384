/*
 * Builds and runs a vertex-shaking grid effect. After the grid is set up, the range and z flag are
 * stored, and each update passes every grid vertex through shake and writes it back. clone
 * rebuilds an action from the stored settings.
 */
#include "engine/actions/Shaky3D.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

Shaky3D* Shaky3D::create(float duration, const Size& gridSize, int range, bool shakeZ) {
    return initAutoreleased(new Shaky3D(), [&](auto* action) {
        return action->initWithDuration(duration, gridSize, range, shakeZ);
    });
}

bool Shaky3D::initWithDuration(float duration, const Size& gridSize, int range, bool shakeZ) {
    if (!GridAction::initWithDuration(duration, gridSize)) return false;
    _randrange = range;
    _shakeZ = shakeZ;
    return true;
}

Shaky3D* Shaky3D::clone() const { return create(_duration, _gridSize, _randrange, _shakeZ); }

// Progress is ignored, so shake is applied afresh on every step.
void Shaky3D::update(float) {
    forEachVertex([&](int x, int y, Vec3 v) {
        shake(v, _randrange, _shakeZ);
        setVertex(Vec2(x, y), v);
    });
}

}  // namespace mg
