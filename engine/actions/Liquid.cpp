/*
 * Builds a grid effect that shifts each inner vertex sideways by a sine of the wave phase and of
 * the vertex's own position, scaled by the amplitude and the amplitude rate. create runs
 * initWithDuration through initAutoreleased, and update recomputes every vertex from the value
 * forEachVertex passes in.
 */
#include "engine/actions/Liquid.h"

#include <cmath>

#include "engine/base/InitAutoreleased.h"

namespace mg {

Liquid* Liquid::create(float duration, const Size& gridSize, unsigned int waves, float amplitude) {
    return initAutoreleased(new Liquid(), [&](auto* action) {
        return action->initWithDuration(duration, gridSize, waves, amplitude);
    });
}

bool Liquid::initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude) {
    if (!GridAction::initWithDuration(duration, gridSize)) return false;
    _waves = waves;
    _amplitude = amplitude;
    return true;
}

Liquid* Liquid::clone() const { return create(_duration, _gridSize, _waves, _amplitude); }

void Liquid::update(float time) {
    const float phase = wavePhase(time, _waves);
    const int w = static_cast<int>(_gridSize.width);
    const int h = static_cast<int>(_gridSize.height);
    forEachVertex([&](int x, int y, Vec3 v) {
        // A vertex with x at 0 or w, or y at 0 or h, is skipped, so the border never moves; a grid
        // 10 wide skips vertex columns 0 and 10.
        if (x == 0 || y == 0 || x == w || y == h) return;  // the edges stay
        // Both offsets share the phase but each uses its own coordinate times 0.01, so vertices
        // 100 units apart differ by one radian.
        v.x += std::sin(phase + v.x * 0.01f) * _amplitude * _amplitudeRate;
        v.y += std::sin(phase + v.y * 0.01f) * _amplitude * _amplitudeRate;
        setVertex(Vec2(x, y), v);
    });
}

}  // namespace mg
