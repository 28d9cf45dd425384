#pragma once
#include "engine/math/AABB.h"

namespace mg {

// An oriented box: a center, three unit axes and the half extents along them.
class OBB {
public:
    OBB() { reset(); }
    explicit OBB(const AABB& box);
    // The box around count points, along their principal axes; the default
    // box for no points.
    OBB(const Vec3* points, int count);

    bool containPoint(const Vec3& point) const;
    void set(const Vec3& center, const Vec3& xAxis, const Vec3& yAxis, const Vec3& zAxis, const Vec3& extents);
    // Center and extents zero, the axes those of the world.
    void reset();
    // The eight corners in the order of AABB::getCorners, in the box's axes.
    void getCorners(Vec3* dst) const;
    // Separating-axis test: the faces' normals of both boxes and the cross
    // products of their axes.
    bool intersects(const OBB& other) const;
    // Center as a point, axes as directions; a scaled axis scales its extent.
    void transform(const Mat4& mat);

    Vec3 _center;
    Vec3 _xAxis;
    Vec3 _yAxis;
    Vec3 _zAxis;
    Vec3 _extents;

private:
    // Lowest and highest projection of the corners on an axis.
    void project(const Vec3& axis, float* low, float* high) const;
};

}  // namespace mg
