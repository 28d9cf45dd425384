/*
 * Bulges the vertices within a radius of a centre along z. It recomputes only while marked dirty,
 * which is true at first and after a setter changes a parameter. Each pass starts from the
 * original vertices, so repeated passes do not add up.
 */
#include "engine/actions/Lens3D.h"

#include <algorithm>
#include <cmath>

#include "engine/base/InitAutoreleased.h"

namespace mg {

Lens3D* Lens3D::create(float duration, const Size& gridSize, const Vec2& position, float radius) {
    return initAutoreleased(new Lens3D(), [&](auto* action) {
        return action->initWithDuration(duration, gridSize, position, radius);
    });
}

bool Lens3D::initWithDuration(float duration, const Size& gridSize, const Vec2& position, float radius) {
    if (!GridAction::initWithDuration(duration, gridSize)) return false;
    _position = position;
    _radius = radius;
    return true;
}

void Lens3D::setLensEffect(float lensEffect) {
    _lensEffect = lensEffect;
    _dirty = true;
}

void Lens3D::setConcave(bool concave) {
    _concave = concave;
    _dirty = true;
}

void Lens3D::setPosition(const Vec2& position) {
    if (position == _position) return;
    _position = position;
    _dirty = true;
}

Lens3D* Lens3D::clone() const {
    Lens3D* copy = create(_duration, _gridSize, _position, _radius);
    copy->_lensEffect = _lensEffect;
    copy->_concave = _concave;
    return copy;
}

void Lens3D::update(float) {
    // Without a grid the flag stays set, so the lens is drawn once a grid exists.
    if (!_dirty || !getGrid()) return;
    forEachVertex([&](int x, int y, Vec3 v) {
        Vec2 toCentre = _position - Vec2(v.x, v.y);
        const float r = toCentre.length();
        if (r < _radius && r > 0) {
            // For radius 100, distance 50 and effect 0.7: 0.5^0.7 ≈ 0.616, lifted ≈ 61.6, and z
            // rises by about 43.1. The vertex exactly at the centre stays flat.
            const float fromEdge = std::max(_radius - r, 0.001f) / _radius;
            const float lifted = std::exp(std::log(fromEdge) * _lensEffect) * _radius;
            v.z += (_concave ? -1.0f : 1.0f) * lifted * _lensEffect;
        }
        setVertex(Vec2(x, y), v);
    });
    _dirty = false;
}

}  // namespace mg
