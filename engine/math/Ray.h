#pragma once
#include "engine/math/OBB.h"

namespace mg {

// A half line from an origin along a unit direction.
class Ray {
public:
    Ray() : _direction(0.0f, 0.0f, 1.0f) {}
    Ray(const Vec3& origin, const Vec3& direction) { set(origin, direction); }

    // The direction is normalized.
    void set(const Vec3& origin, const Vec3& direction);
    // Slab test against the box; distance, when given, gets the distance from
    // the origin to the first point inside (0 for an origin inside the box).
    bool intersects(const AABB& box, float* distance = nullptr) const;
    bool intersects(const OBB& box, float* distance = nullptr) const;
    // Origin as a point, direction as a direction, normalized again.
    void transform(const Mat4& mat);

    Vec3 _origin;
    Vec3 _direction;
};

}  // namespace mg
