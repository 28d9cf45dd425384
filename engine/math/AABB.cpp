/*
 * Implements box tests and growth on the public _min and _max corners. transform works in three
 * steps: getCorners lists the corners, reset empties the box, and updateMinMax merges the moved
 * corners back in.
 */
#include "engine/math/AABB.h"

#include <algorithm>
#include <cfloat>

namespace mg {

void AABB::getCorners(Vec3* dst) const {
    dst[0].set(_min.x, _max.y, _max.z);
    dst[1].set(_min.x, _min.y, _max.z);
    dst[2].set(_max.x, _min.y, _max.z);
    dst[3].set(_max.x, _max.y, _max.z);
    dst[4].set(_max.x, _max.y, _min.z);
    dst[5].set(_max.x, _min.y, _min.z);
    dst[6].set(_min.x, _min.y, _min.z);
    dst[7].set(_min.x, _max.y, _min.z);
}

// Uses inclusive comparisons, so boxes that only touch on a face, edge or corner count as
// intersecting.
bool AABB::intersects(const AABB& other) const {
    return _min.x <= other._max.x && _max.x >= other._min.x && _min.y <= other._max.y && _max.y >= other._min.y &&
           _min.z <= other._max.z && _max.z >= other._min.z;
}

bool AABB::containPoint(const Vec3& p) const {
    return p.x >= _min.x && p.x <= _max.x && p.y >= _min.y && p.y <= _max.y && p.z >= _min.z && p.z <= _max.z;
}

void AABB::merge(const AABB& other) {
    _min.set(std::min(_min.x, other._min.x), std::min(_min.y, other._min.y), std::min(_min.z, other._min.z));
    _max.set(std::max(_max.x, other._max.x), std::max(_max.y, other._max.y), std::max(_max.z, other._max.z));
}

void AABB::reset() {
    // Min at FLT_MAX and max at -FLT_MAX make the first merged point become both corners, and keep
    // isEmpty true until then.
    _min.set(FLT_MAX, FLT_MAX, FLT_MAX);
    _max.set(-FLT_MAX, -FLT_MAX, -FLT_MAX);
}

void AABB::updateMinMax(const Vec3* points, long count) {
    if (!points) return;
    // Each point is merged as a zero-size box; a count of 0 or below does nothing.
    for (long i = 0; i < count; ++i) merge(AABB(points[i], points[i]));
}

void AABB::transform(const Mat4& mat) {
    if (isEmpty()) return;
    Vec3 corners[8];
    getCorners(corners);
    for (Vec3& corner : corners) mat.transformPoint(&corner);
    // Without the reset the old box would stay inside the result; after a rotation the new box
    // bounds the turned corners, so it can be larger than the original.
    reset();
    updateMinMax(corners, 8);
}

}  // namespace mg
