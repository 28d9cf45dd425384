/*
 * Geometry tests for Rect, all taking min as the origin and max as origin plus size, with edges
 * inclusive.
 */
#include "engine/math/Rect.h"

#include <algorithm>
#include <cmath>

namespace mg {

void Rect::setRect(float x, float y, float width, float height) {
    origin.set(x, y);
    size.setSize(width, height);
}

bool Rect::containsPoint(const Vec2& point) const {
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& rect) const {
    // Rects that only share an edge count as intersecting.
    return !(getMaxX() < rect.getMinX() || rect.getMaxX() < getMinX() || getMaxY() < rect.getMinY() ||
             rect.getMaxY() < getMinY());
}

bool Rect::intersectsCircle(const Vec2& center, float radius) const {
    // Finds the point of the rect nearest the center. std::clamp needs its low bound not above its
    // high one, so the size must not be negative. For example, rect (0,0,2,2) and center (3,1)
    // give nearest point (2,1) and squared distance 1, so radius 1 touches and counts.
    float cx = std::clamp(center.x, getMinX(), getMaxX());
    float cy = std::clamp(center.y, getMinY(), getMaxY());
    return center.distanceSquared(Vec2(cx, cy)) <= radius * radius;
}

Rect Rect::unionWithRect(const Rect& rect) const {
    float minX = std::min(getMinX(), rect.getMinX());
    float minY = std::min(getMinY(), rect.getMinY());
    float maxX = std::max(getMaxX(), rect.getMaxX());
    float maxY = std::max(getMaxY(), rect.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

const Rect Rect::ZERO(0.0f, 0.0f, 0.0f, 0.0f);

}  // namespace mg
