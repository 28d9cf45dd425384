/*
 * Rotates each grid vertex around a position by an angle that grows with the vertex's grid
 * distance from the grid centre and swings with a cosine over time, so the picture twists back and
 * forth.
 */
#include "engine/actions/Twirl.h"

#include <cmath>

#include "engine/base/InitAutoreleased.h"

namespace mg {

Twirl* Twirl::create(float duration, const Size& gridSize, Vec2 position, unsigned int twirls, float amplitude) {
    return initAutoreleased(new Twirl(), [&](auto* action) {
        return action->initWithDuration(duration, gridSize, position, twirls, amplitude);
    });
}

bool Twirl::initWithDuration(float duration, const Size& gridSize, Vec2 position, unsigned int twirls,
                             float amplitude) {
    if (!GridAction::initWithDuration(duration, gridSize)) return false;
    _position = position;
    _twirls = twirls;
    _amplitude = amplitude;
    return true;
}

Twirl* Twirl::clone() const { return create(_duration, _gridSize, _position, _twirls, _amplitude); }

void Twirl::update(float time) {
    const Vec2 c = _position;
    const float turn = static_cast<float>(M_PI) / 2 + wavePhase(time, _twirls);
    forEachVertex([&](int x, int y, Vec3 v) {
        const float r = Vec2(x - _gridSize.width / 2, y - _gridSize.height / 2).length();
        // The angle is r times cos(turn) times 0.1 times the amplitude and its rate, so a vertex
        // at the grid centre has r of 0 and stays put.
        const float a = r * std::cos(turn) * 0.1f * _amplitude * _amplitudeRate;
        // dx and dy are the vertex's offset from the position, rotated by a.
        const float dx = std::sin(a) * (v.y - c.y) + std::cos(a) * (v.x - c.x);
        const float dy = std::cos(a) * (v.y - c.y) - std::sin(a) * (v.x - c.x);
        v.x = c.x + dx;
        v.y = c.y + dy;
        setVertex(Vec2(x, y), v);
    });
}

}  // namespace mg
