/*
 * Implements rotation quaternions: building them from an axis and angle or a facing direction,
 * inverting, normalising, converting back to axis and angle, interpolating, composing them, and
 * rotating vectors.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Mat4.h"

namespace mg {

const Quaternion Quaternion::ZERO(0.0f, 0.0f, 0.0f, 0.0f);

Quaternion::Quaternion(const Vec3& axis, float angle) { createFromAxisAngle(axis, angle, this); }

const Quaternion& Quaternion::identity() {
    static const Quaternion value(0.0f, 0.0f, 0.0f, 1.0f);
    return value;
}

// sin of half the angle scales the unit axis, and cos of it becomes w. For example, pi around z
// gives (0, 0, 1, 0). A zero axis stays zero, giving (0, 0, 0, cos(angle/2)).
void Quaternion::createFromAxisAngle(const Vec3& axis, float angle, Quaternion* dst) {
    float half = angle * 0.5f;
    float s = std::sin(half);
    Vec3 n = axis.getNormalized();
    dst->x = n.x * s;
    dst->y = n.y * s;
    dst->z = n.z * s;
    dst->w = std::cos(half);
}

bool Quaternion::createFacing(const Vec3& forward, const Vec3& up, Quaternion* dst) {
    // A view looking along forward turns the world by the inverse of the turn
    // asked for; a rotation's inverse is its transpose.
    Mat4 turn;
    Mat4::createLookAt(Vec3::ZERO, forward, up, &turn);
    turn.transpose();
    return turn.getRotation(dst);
}

bool Quaternion::inverse() {
    float n = x * x + y * y + z * z + w * w;
    // The inverse of an exact unit quaternion is its conjugate, so the division is skipped.
    if (n == 1.0f) {
        conjugate();
        return true;
    }
    // A squared length below 1e-6 counts as zero, and the quaternion is left unchanged.
    if (n < 0.000001f) return false;
    // Otherwise the result is the conjugate divided by the squared length. For example, (0, 0, 0,
    // 2) has n 4 and inverts to (0, 0, 0, 0.5).
    n = 1.0f / n;
    x = -x * n;
    y = -y * n;
    z = -z * n;
    w = w * n;
    return true;
}

Quaternion Quaternion::getInversed() const {
    Quaternion q(*this);
    q.inverse();
    return q;
}

void Quaternion::normalize() {
    float n = x * x + y * y + z * z + w * w;
    // A squared length of exactly 1, or one below 1e-6, leaves the quaternion unchanged.
    if (n == 1.0f || n < 0.000001f) return;
    n = 1.0f / std::sqrt(n);
    x *= n;
    y *= n;
    z *= n;
    w *= n;
}

Quaternion Quaternion::getNormalized() const {
    Quaternion q(*this);
    q.normalize();
    return q;
}

float Quaternion::toAxisAngle(Vec3* axis) const {
    // This works on a normalised copy, and w is clamped into [-1, 1] so that acos gets a valid
    // input; the angle lies in [0, 2pi]. For the identity, the vector part is zero and stays zero,
    // so the axis comes back zero with angle 0.
    Quaternion q = getNormalized();
    Vec3 v(q.x, q.y, q.z);
    v.normalize();
    if (axis) *axis = v;
    return 2.0f * std::acos(std::fmax(-1.0f, std::fmin(1.0f, q.w)));
}

// The blend is componentwise and not renormalised, so halfway between two different unit rotations
// the result is shorter than 1.
void Quaternion::lerp(const Quaternion& q1, const Quaternion& q2, float t, Quaternion* dst) {
    float t1 = 1.0f - t;
    dst->x = t1 * q1.x + t * q2.x;
    dst->y = t1 * q1.y + t * q2.y;
    dst->z = t1 * q1.z + t * q2.z;
    dst->w = t1 * q1.w + t * q2.w;
}

void Quaternion::slerp(const Quaternion& q1, const Quaternion& q2, float t, Quaternion* dst) {
    float cosom = q1.x * q2.x + q1.y * q2.y + q1.z * q2.z + q1.w * q2.w;
    Quaternion end = q2;
    if (cosom < 0.0f) {  // take the short way round
        cosom = -cosom;
        end = Quaternion(-q2.x, -q2.y, -q2.z, -q2.w);
    }
    float s1, s2;
    // When the two are nearly equal, sin(omega) nears zero, so plain linear weights are used
    // instead.
    if (1.0f - cosom > 0.000001f) {
        float omega = std::acos(cosom);
        float sinom = std::sin(omega);
        s1 = std::sin((1.0f - t) * omega) / sinom;
        s2 = std::sin(t * omega) / sinom;
    } else {
        s1 = 1.0f - t;
        s2 = t;
    }
    dst->x = s1 * q1.x + s2 * end.x;
    dst->y = s1 * q1.y + s2 * end.y;
    dst->z = s1 * q1.z + s2 * end.z;
    dst->w = s1 * q1.w + s2 * end.w;
}

// This is the Hamilton product. When applied to vectors, this * q rotates by q first and then by
// this.
Quaternion Quaternion::operator*(const Quaternion& q) const {
    return Quaternion(w * q.x + x * q.w + y * q.z - z * q.y,
                      w * q.y - x * q.z + y * q.w + z * q.x,
                      w * q.z + x * q.y - y * q.x + z * q.w,
                      w * q.w - x * q.x - y * q.y - z * q.z);
}

// Computes v + 2w(u x v) + 2u x (u x v), which holds for unit quaternions. For example, 90 degrees
// about z has u = (0, 0, 0.7071) and w = 0.7071; with v = (1, 0, 0), u x v = (0, 0.7071, 0) and u
// x (u x v) = (-0.5, 0, 0), twice their weighted sum is (-1, 1, 0), and the result is (0, 1, 0).
Vec3 Quaternion::operator*(const Vec3& v) const {
    Vec3 u(x, y, z);
    Vec3 uv = u.cross(v);
    Vec3 uuv = u.cross(uv);
    return v + (uv * w + uuv) * 2.0f;
}

}  // namespace mg
