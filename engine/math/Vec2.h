/*
 * Declares Vec2, a float pair used as a 2D point or vector, with inline arithmetic and
 * comparisons. It also declares the named constants, with the anchors given as fractions of a unit
 * square.
 */
#pragma once

namespace mg {

// A 2D point or vector.
class Vec2 {
public:
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xx, float yy) : x(xx), y(yy) {}

    void set(float xx, float yy) { x = xx; y = yy; }
    void setZero() { x = y = 0.0f; }
    bool isZero() const { return x == 0.0f && y == 0.0f; }
    bool isOne() const { return x == 1.0f && y == 1.0f; }

    float length() const;
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& v) const;
    float distanceSquared(const Vec2& v) const;
    float dot(const Vec2& v) const { return x * v.x + y * v.y; }
    // Returns the z component of the 3D cross product, positive when v lies counter-clockwise from
    // this. For example, (1, 0) cross (0, 1) is 1.
    float cross(const Vec2& v) const { return x * v.y - y * v.x; }
    // Angle of the vector in radians, from the x axis.
    float getAngle() const;
    void normalize();
    Vec2 getNormalized() const;
    Vec2 getMidpoint(const Vec2& other) const { return Vec2((x + other.x) / 2, (y + other.y) / 2); }
    // alpha 0 gives this and 1 gives other; values outside that range extrapolate.
    Vec2 lerp(const Vec2& other, float alpha) const { return *this * (1.0f - alpha) + other * alpha; }
    // Turns 90 degrees counter-clockwise, so (1, 0) becomes (0, 1).
    Vec2 getPerp() const { return Vec2(-y, x); }
    // Rotates around the origin by angle radians.
    Vec2 rotateByAngle(const Vec2& pivot, float angle) const;
    // Each coordinate of b must lie within variance of this, bounds included.
    bool fuzzyEquals(const Vec2& b, float variance) const;

    Vec2 operator+(const Vec2& v) const { return Vec2(x + v.x, y + v.y); }
    Vec2 operator-(const Vec2& v) const { return Vec2(x - v.x, y - v.y); }
    Vec2 operator-() const { return Vec2(-x, -y); }
    Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
    Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
    Vec2& operator+=(const Vec2& v) { x += v.x; y += v.y; return *this; }
    Vec2& operator-=(const Vec2& v) { x -= v.x; y -= v.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    Vec2& operator/=(float s) { x /= s; y /= s; return *this; }
    bool operator==(const Vec2& v) const { return x == v.x && y == v.y; }
    bool operator!=(const Vec2& v) const { return !(*this == v); }
    // Orders by x, then by y, a strict order that lets Vec2 serve as a key in ordered containers.
    bool operator<(const Vec2& v) const { return x < v.x || (x == v.x && y < v.y); }

    static const Vec2 ZERO;
    static const Vec2 ONE;
    static const Vec2 UNIT_X;
    static const Vec2 UNIT_Y;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

// Lets a scalar stand on the left, as in 2 * v.
inline Vec2 operator*(float s, const Vec2& v) { return v * s; }

using Point = Vec2;

}  // namespace mg
