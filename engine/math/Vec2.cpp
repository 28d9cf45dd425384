/*
 * Out-of-line Vec2 maths: length, distance, angle, normalising, rotation and fuzzy comparison,
 * plus the named constants.
 */
#include "engine/math/Vec2.h"

#include <cmath>

namespace mg {

float Vec2::length() const { return std::sqrt(lengthSquared()); }

float Vec2::distance(const Vec2& v) const { return std::sqrt(distanceSquared(v)); }

float Vec2::distanceSquared(const Vec2& v) const {
    float dx = v.x - x, dy = v.y - y;
    return dx * dx + dy * dy;
}

// atan2 gives a result in [-pi, pi], and the zero vector gives 0.
float Vec2::getAngle() const { return std::atan2(y, x); }

void Vec2::normalize() {
    float n = lengthSquared();
    // A zero vector stays zero, and an exact unit vector is left alone.
    if (n == 1.0f || n == 0.0f) return;
    n = 1.0f / std::sqrt(n);
    x *= n;
    y *= n;
}

Vec2 Vec2::getNormalized() const {
    Vec2 v(*this);
    v.normalize();
    return v;
}

// Turns counter-clockwise around pivot. For example, (2, 1) around (1, 1) by pi/2 has offset (1,
// 0), which turns to (0, 1), giving (1, 2).
Vec2 Vec2::rotateByAngle(const Vec2& pivot, float angle) const {
    float c = std::cos(angle), s = std::sin(angle);
    Vec2 d = *this - pivot;
    return pivot + Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
}

bool Vec2::fuzzyEquals(const Vec2& b, float variance) const {
    // Both bounds of each coordinate are inclusive.
    return x - variance <= b.x && b.x <= x + variance && y - variance <= b.y && b.y <= y + variance;
}

const Vec2 Vec2::ZERO(0.0f, 0.0f);
const Vec2 Vec2::ONE(1.0f, 1.0f);
const Vec2 Vec2::UNIT_X(1.0f, 0.0f);
const Vec2 Vec2::UNIT_Y(0.0f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0.0f, 0.0f);
const Vec2 Vec2::ANCHOR_TOP_LEFT(0.0f, 1.0f);
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT(1.0f, 0.0f);
const Vec2 Vec2::ANCHOR_TOP_RIGHT(1.0f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT(1.0f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT(0.0f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_TOP(0.5f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM(0.5f, 0.0f);

}  // namespace mg
