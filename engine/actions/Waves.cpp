/*
 * Moves each grid vertex sideways along a sine whose phase comes from the time and the wave count,
 * and whose offset along the wave comes from the vertex's own position.
 */
#include "engine/actions/Waves.h"

#include <cmath>

#include "engine/base/InitAutoreleased.h"

namespace mg {

Waves* Waves::create(float duration, const Size& gridSize, unsigned int waves, float amplitude, bool horizontal,
                     bool vertical) {
    return initAutoreleased(new Waves(), [&](auto* action) {
        return action->initWithDuration(duration, gridSize, waves, amplitude, horizontal, vertical);
    });
}

bool Waves::initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude,
                             bool horizontal, bool vertical) {
    if (!GridAction::initWithDuration(duration, gridSize)) return false;
    _waves = waves;
    _amplitude = amplitude;
    _horizontal = horizontal;
    _vertical = vertical;
    return true;
}

Waves* Waves::clone() const { return create(_duration, _gridSize, _waves, _amplitude, _horizontal, _vertical); }

void Waves::update(float time) {
    const float phase = wavePhase(time, _waves);
    forEachVertex([&](int x, int y, Vec3 v) {
        // Both offsets read the unmoved vertex, so with both flags set the y shift doesn't see the
        // x shift just made.
        const Vec3 original = v;
        // The x shift is driven by y, so equal heights sway together.
        if (_vertical) v.x = original.x + std::sin(phase + original.y * 0.01f) * _amplitude * _amplitudeRate;
        if (_horizontal) v.y = original.y + std::sin(phase + original.x * 0.01f) * _amplitude * _amplitudeRate;
        setVertex(Vec2(x, y), v);
    });
}

}  // namespace mg
