/*
 * Builds and runs the ripple grid effect. create allocates through initAutoreleased,
 * initWithDuration sets up the grid and then stores the ripple settings, and update displaces the
 * z of grid vertices inside the radius on every step. clone rebuilds an action from the stored
 * duration, grid size and ripple settings.
 */
#include "engine/actions/Ripple3D.h"

#include <cmath>

#include "engine/base/InitAutoreleased.h"

namespace mg {

Ripple3D* Ripple3D::create(float duration, const Size& gridSize, const Vec2& position, float radius,
                           unsigned int waves, float amplitude) {
    return initAutoreleased(new Ripple3D(), [&](auto* action) {
        return action->initWithDuration(duration, gridSize, position, radius, waves, amplitude);
    });
}

bool Ripple3D::initWithDuration(float duration, const Size& gridSize, const Vec2& position, float radius,
                                unsigned int waves, float amplitude) {
    // If the grid setup fails, the ripple settings are left untouched and creation fails.
    if (!GridAction::initWithDuration(duration, gridSize)) return false;
    _position = position;
    _radius = radius;
    _waves = waves;
    _amplitude = amplitude;
    return true;
}

Ripple3D* Ripple3D::clone() const { return create(_duration, _gridSize, _position, _radius, _waves, _amplitude); }

void Ripple3D::update(float time) {
    // All vertices share this phase; the fromEdge term below shifts it by each vertex's distance
    // from the rim.
    const float phase = wavePhase(time, _waves);
    forEachVertex([&](int x, int y, Vec3 v) {
        const float r = (_position - Vec2(v.x, v.y)).length();
        if (r < _radius) {
            const float fromEdge = _radius - r;
            // Falloff is quadratic toward the rim. For example, with radius 100 and r 50, fromEdge
            // is 50 and rate is 0.25; rate is 1 at the centre and 0 at the rim.
            const float rate = std::pow(fromEdge / _radius, 2.0f);
            v.z += std::sin(phase + fromEdge * 0.1f) * _amplitude * _amplitudeRate * rate;
        }
        // Vertices outside the radius are written back with the z they were handed.
        setVertex(Vec2(x, y), v);
    });
}

}  // namespace mg
