/*
 * Length, normalising and the zero and one constants for Vec4.
 */
#include "engine/math/Vec4.h"

#include <cmath>

namespace mg {

float Vec4::length() const { return std::sqrt(lengthSquared()); }

void Vec4::normalize() {
    float n = lengthSquared();
    // As in Vec3, zero and exact unit vectors are returned unchanged.
    if (n == 1.0f || n == 0.0f) return;
    *this = *this * (1.0f / std::sqrt(n));
}

Vec4 Vec4::getNormalized() const {
    Vec4 v(*this);
    v.normalize();
    return v;
}

const Vec4 Vec4::ZERO(0.0f, 0.0f, 0.0f, 0.0f);
const Vec4 Vec4::ONE(1.0f, 1.0f, 1.0f, 1.0f);

}  // namespace mg
