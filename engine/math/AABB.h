#pragma once
#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"

namespace mg {

// An axis-aligned box. An empty box (min above max on some axis) contains
// nothing; points added to it make it the smallest box around them.
class AABB {
public:
    AABB() { reset(); }
    AABB(const Vec3& min, const Vec3& max) : _min(min), _max(max) {}

    Vec3 getCenter() const { return (_min + _max) * 0.5f; }
    // The eight corners in a fixed order: the front face (z = max) from its
    // left top corner counterclockwise (left top, left bottom, right bottom,
    // right top), then the back face (z = min) from its right top corner
    // (right top, right bottom, left bottom, left top).
    void getCorners(Vec3* dst) const;
    bool intersects(const AABB& other) const;
    bool containPoint(const Vec3& point) const;
    void merge(const AABB& other);
    void set(const Vec3& min, const Vec3& max) { _min = min, _max = max; }
    // Back to the empty box.
    void reset();
    bool isEmpty() const { return _min.x > _max.x || _min.y > _max.y || _min.z > _max.z; }
    // Grows the box to take in count points (none for a count below 1).
    void updateMinMax(const Vec3* points, long count);
    // The box around the transformed corners. An empty box stays empty.
    void transform(const Mat4& mat);

    Vec3 _min;
    Vec3 _max;
};

}  // namespace mg
