/*
 * Declares Size, a width and height pair with arithmetic, exact and fuzzy comparison, and
 * conversion to and from Vec2.
 */
#pragma once
#include "engine/math/Vec2.h"

namespace mg {

class Size {
public:
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    // Building a Size from a Vec2 must be explicit, while the conversion back is implicit. So a
    // Size passes wherever a Vec2 is taken, but not the reverse.
    explicit Size(const Vec2& point) : width(point.x), height(point.y) {}

    operator Vec2() const { return Vec2(width, height); }

    void setSize(float w, float h) { width = w; height = h; }
    bool equals(const Size& target) const;

    Size operator+(const Size& s) const { return Size(width + s.width, height + s.height); }
    Size operator-(const Size& s) const { return Size(width - s.width, height - s.height); }
    Size operator*(float a) const { return Size(width * a, height * a); }
    Size operator/(float a) const { return Size(width / a, height / a); }
    bool operator==(const Size& s) const { return width == s.width && height == s.height; }
    bool operator!=(const Size& s) const { return !(*this == s); }

    static const Size ZERO;
};

}  // namespace mg
