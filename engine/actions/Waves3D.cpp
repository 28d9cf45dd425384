/*
 * Ripples the grid in depth: each update adds to each vertex's z a sine of the time-based phase
 * plus 0.01 times the sum of its x and y, scaled by the amplitude and amplitude rate.
 */
#include "engine/actions/Waves3D.h"

#include <cmath>

#include "engine/base/InitAutoreleased.h"

namespace mg {

Waves3D* Waves3D::create(float duration, const Size& gridSize, unsigned int waves, float amplitude) {
    return initAutoreleased(new Waves3D(), [&](auto* action) {
        return action->initWithDuration(duration, gridSize, waves, amplitude);
    });
}

bool Waves3D::initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude) {
    if (!GridAction::initWithDuration(duration, gridSize)) return false;
    _waves = waves;
    _amplitude = amplitude;
    return true;
}

Waves3D* Waves3D::clone() const { return create(_duration, _gridSize, _waves, _amplitude); }

void Waves3D::update(float time) {
    const float phase = wavePhase(time, _waves);
    forEachVertex([&](int x, int y, Vec3 v) {
        // Vertices with equal x + y get the same offset, so the crests run diagonally.
        v.z += std::sin(phase + (v.y + v.x) * 0.01f) * _amplitude * _amplitudeRate;
        setVertex(Vec2(x, y), v);
    });
}

}  // namespace mg
