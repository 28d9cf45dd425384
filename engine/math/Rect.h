/*
 * Declares Rect, an origin and a size with min, mid and max accessors per axis that the tests in
 * Rect.cpp build on.
 */
#pragma once
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace mg {

// An axis-aligned rectangle: origin is the bottom-left corner.
class Rect {
public:
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    Rect(const Vec2& pos, const Size& dimension) : origin(pos), size(dimension) {}

    void setRect(float x, float y, float width, float height);
    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2.0f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2.0f; }
    float getMaxY() const { return origin.y + size.height; }

    // equals tolerates float epsilon in the origin and size, while operator== below compares
    // exactly.
    bool equals(const Rect& rect) const { return origin.fuzzyEquals(rect.origin, 1.192092896e-07f) && size.equals(rect.size); }
    bool containsPoint(const Vec2& point) const;
    bool intersectsRect(const Rect& rect) const;
    bool intersectsCircle(const Vec2& center, float radius) const;
    Rect unionWithRect(const Rect& rect) const;
    // Grows this rect to the smallest one covering both.
    void merge(const Rect& rect) { *this = unionWithRect(rect); }

    bool operator==(const Rect& r) const { return origin == r.origin && size == r.size; }
    bool operator!=(const Rect& r) const { return !(*this == r); }

    static const Rect ZERO;
};

}  // namespace mg
