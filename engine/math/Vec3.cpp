/*
 * Length, normalising and the named constants for Vec3.
 */
#include "engine/math/Vec3.h"

#include <cmath>

namespace mg {

float Vec3::length() const { return std::sqrt(lengthSquared()); }

void Vec3::normalize() {
    float n = lengthSquared();
    // A zero vector is left zero rather than divided by zero, and an exact unit vector skips the
    // square root.
    if (n == 1.0f || n == 0.0f) return;
    *this *= 1.0f / std::sqrt(n);
}

Vec3 Vec3::getNormalized() const {
    Vec3 v(*this);
    v.normalize();
    return v;
}

const Vec3 Vec3::ZERO(0.0f, 0.0f, 0.0f);
const Vec3 Vec3::ONE(1.0f, 1.0f, 1.0f);
const Vec3 Vec3::UNIT_X(1.0f, 0.0f, 0.0f);
const Vec3 Vec3::UNIT_Y(0.0f, 1.0f, 0.0f);
const Vec3 Vec3::UNIT_Z(0.0f, 0.0f, 1.0f);

}  // namespace mg
