/*
 * Raises and lowers each tile of a tiled grid as one flat piece, with its height following a sine
 * wave that moves across the grid over time.
 */
#include "engine/actions/WavesTiles3D.h"

#include <cmath>

#include "engine/base/InitAutoreleased.h"

namespace mg {

WavesTiles3D* WavesTiles3D::create(float duration, const Size& gridSize, unsigned int waves, float amplitude) {
    return initAutoreleased(new WavesTiles3D(), [&](auto* action) {
        return action->initWithDuration(duration, gridSize, waves, amplitude);
    });
}

bool WavesTiles3D::initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude) {
    if (!GridAction::initWithDuration(duration, gridSize)) return false;
    _waves = waves;
    _amplitude = amplitude;
    return true;
}

WavesTiles3D* WavesTiles3D::clone() const { return create(_duration, _gridSize, _waves, _amplitude); }

void WavesTiles3D::update(float time) {
    const float phase = wavePhase(time, _waves);
    forEachTile([&](int x, int y) {
        Quad3 coords = getOriginalTile(Vec2(x, y));
        // Each tile's phase shifts by 0.01 radian per unit of its bottom-left x plus y, so a tile
        // at (100, 50) runs 1.5 radians ahead of one at the origin; the result is scaled by
        // amplitude times amplitude rate.
        const float z = std::sin(phase + (coords.bl.y + coords.bl.x) * 0.01f) * _amplitude * _amplitudeRate;
        coords.bl.z = coords.br.z = coords.tl.z = coords.tr.z = z;
        setTile(Vec2(x, y), coords);
    });
}

}  // namespace mg
