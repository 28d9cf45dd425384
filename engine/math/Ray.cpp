/*
 * Tests rays against boxes with the slab method, reducing an oriented box to an axis-aligned one
 * in its own frame.
 */
#include "engine/math/Ray.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace mg {

void Ray::set(const Vec3& origin, const Vec3& direction) {
    _origin = origin;
    _direction = direction;
    _direction.normalize();
}

bool Ray::intersects(const AABB& box, float* distance) const {
    if (box.isEmpty()) return false;
    const float origin[3] = {_origin.x, _origin.y, _origin.z};
    const float direction[3] = {_direction.x, _direction.y, _direction.z};
    const float low[3] = {box._min.x, box._min.y, box._min.z};
    const float high[3] = {box._max.x, box._max.y, box._max.z};
    // enter starts at 0, so only the part of the ray ahead of the origin counts, and a box wholly
    // behind makes leave drop below enter. For example, origin (0,0,-5) with direction (0,0,1)
    // against a box from -1 to 1 gives z times 4 and 6, so the distance is 4.
    float enter = 0.0f, leave = FLT_MAX;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(direction[i]) < 1e-12f) {  // parallel to the slab: inside it or never
            if (origin[i] < low[i] || origin[i] > high[i]) return false;
            continue;
        }
        float t1 = (low[i] - origin[i]) / direction[i];
        float t2 = (high[i] - origin[i]) / direction[i];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    if (distance) *distance = enter;
    return true;
}

bool Ray::intersects(const OBB& box, float* distance) const {
    // The ray in the box's frame, against the box as an axis-aligned one.
    const Vec3 d = _origin - box._center;
    Ray local;
    local._origin.set(d.dot(box._xAxis), d.dot(box._yAxis), d.dot(box._zAxis));
    // The box axes are unit and orthogonal, so the rotated direction stays unit and the distance
    // stays in world units.
    local._direction.set(_direction.dot(box._xAxis), _direction.dot(box._yAxis), _direction.dot(box._zAxis));
    return local.intersects(AABB(-box._extents, box._extents), distance);
}

void Ray::transform(const Mat4& mat) {
    mat.transformPoint(&_origin);
    mat.transformVector(&_direction);
    _direction.normalize();
}

}  // namespace mg
