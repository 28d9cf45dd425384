#pragma once
#include "engine/math/Vec3.h"

namespace mg {

// A rotation, as x, y, z (vector part) and w (scalar part).
class Quaternion {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xx, float yy, float zz, float ww) : x(xx), y(yy), z(zz), w(ww) {}
    // Rotation of angle radians around axis.
    Quaternion(const Vec3& axis, float angle);

    static const Quaternion& identity();
    static Quaternion zero() { return Quaternion(0.0f, 0.0f, 0.0f, 0.0f); }
    static void createFromAxisAngle(const Vec3& axis, float angle, Quaternion* dst);
    // The turn that points the -z axis along forward, with the y axis as near
    // to up as it can be; false (dst unchanged) when forward is zero or lies
    // along up.
    static bool createFacing(const Vec3& forward, const Vec3& up, Quaternion* dst);

    bool isIdentity() const { return x == 0.0f && y == 0.0f && z == 0.0f && w == 1.0f; }
    bool isZero() const { return x == 0.0f && y == 0.0f && z == 0.0f && w == 0.0f; }
    void set(float xx, float yy, float zz, float ww) { x = xx; y = yy; z = zz; w = ww; }
    void setIdentity() { *this = Quaternion(); }

    void conjugate() { x = -x; y = -y; z = -z; }
    Quaternion getConjugated() const { return Quaternion(-x, -y, -z, w); }
    // False (and unchanged) when the quaternion has no inverse.
    bool inverse();
    Quaternion getInversed() const;
    void normalize();
    Quaternion getNormalized() const;
    void multiply(const Quaternion& q) { *this = *this * q; }
    // Returns the angle in radians; axis receives the normalised axis.
    float toAxisAngle(Vec3* axis) const;
    static void lerp(const Quaternion& q1, const Quaternion& q2, float t, Quaternion* dst);
    static void slerp(const Quaternion& q1, const Quaternion& q2, float t, Quaternion* dst);

    Quaternion operator*(const Quaternion& q) const;
    Quaternion& operator*=(const Quaternion& q) { return *this = *this * q; }
    // Rotates a vector.
    Vec3 operator*(const Vec3& v) const;
    bool operator==(const Quaternion& q) const { return x == q.x && y == q.y && z == q.z && w == q.w; }
    bool operator!=(const Quaternion& q) const { return !(*this == q); }

    static const Quaternion ZERO;
};

}  // namespace mg
