/*
 * Bounces the tiles of a grid along z in a checkerboard. Tiles where x + y is even rise while the
 * others fall by the same amount, over as many sine periods as there are jumps.
 */
#include "engine/actions/JumpTiles3D.h"

#include <cmath>

#include "engine/base/InitAutoreleased.h"

namespace mg {

JumpTiles3D* JumpTiles3D::create(float duration, const Size& gridSize, unsigned int numberOfJumps, float amplitude) {
    return initAutoreleased(new JumpTiles3D(), [&](auto* action) {
        return action->initWithDuration(duration, gridSize, numberOfJumps, amplitude);
    });
}

bool JumpTiles3D::initWithDuration(float duration, const Size& gridSize, unsigned int numberOfJumps,
                                   float amplitude) {
    if (!GridAction::initWithDuration(duration, gridSize)) return false;
    _jumps = numberOfJumps;
    _amplitude = amplitude;
    return true;
}

JumpTiles3D* JumpTiles3D::clone() const { return create(_duration, _gridSize, _jumps, _amplitude); }

void JumpTiles3D::update(float time) {
    const float phase = wavePhase(time, _jumps);
    // The amplitude is scaled by the rate; for example, amplitude 30 at rate 0.5 lifts tiles at
    // most 15.
    const float up = std::sin(phase) * _amplitude * _amplitudeRate;
    // Adding π flips the sine, so down is always minus up.
    const float down = std::sin(phase + static_cast<float>(M_PI)) * _amplitude * _amplitudeRate;
    forEachTile([&](int x, int y) {
        const float z = (x + y) % 2 == 0 ? up : down;
        moveCorners(Vec2(x, y), [z](Vec3& corner) { corner.z += z; });
    });
}

}  // namespace mg
