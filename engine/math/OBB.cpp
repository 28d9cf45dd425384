/*
 * Builds and queries oriented boxes. A box comes from an AABB, from explicit values, or from a
 * point cloud whose axes are found by diagonalising the covariance of the points. Every query
 * works in the box's own frame by dotting with the three axes, so each one assumes the axes are
 * unit length and at right angles. transform renormalises the axes and moves any scale into the
 * extents, and intersects is a separating-axis test built on project.
 */
#include "engine/math/OBB.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace mg {
namespace {

// The eigenvectors of a symmetric 3x3 matrix (Jacobi rotations), as the
// columns of vectors.
void eigenvectors(float a[3][3], float vectors[3][3]) {
    // Starts from the identity so that the rotations, applied column by column below, add up to
    // the eigenvectors.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) vectors[i][j] = i == j ? 1.0f : 0.0f;
    // Each sweep rotates away the three off-diagonal pairs in turn, and there are at most 32
    // sweeps. a is overwritten, and its diagonal tends to the eigenvalues.
    for (int sweep = 0; sweep < 32; ++sweep) {
        const float off = std::fabs(a[0][1]) + std::fabs(a[0][2]) + std::fabs(a[1][2]);
        // Only the upper triangle is read here, which relies on a being symmetric and staying so
        // under the paired row and column updates.
        if (off < 1e-9f) return;
        for (int p = 0; p < 2; ++p) {
            for (int q = p + 1; q < 3; ++q) {
                // An entry already near zero needs no rotation, and skipping it also avoids
                // dividing by it in theta.
                if (std::fabs(a[p][q]) < 1e-12f) continue;
                // t is the tangent of the angle that zeroes a[p][q], taking the smaller root. For
                // example, a[p][p] equal to a[q][q] gives theta 0 and t 1, so c and s are both
                // about 0.7071, a 45 degree turn.
                const float theta = (a[q][q] - a[p][p]) / (2.0f * a[p][q]);
                const float t = (theta >= 0 ? 1.0f : -1.0f) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0f));
                const float c = 1.0f / std::sqrt(t * t + 1.0f);
                const float s = t * c;
                for (int k = 0; k < 3; ++k) {  // a := a * J
                    const float kp = a[k][p], kq = a[k][q];
                    a[k][p] = c * kp - s * kq;
                    a[k][q] = s * kp + c * kq;
                }
                for (int k = 0; k < 3; ++k) {  // a := J^T * a
                    const float pk = a[p][k], qk = a[q][k];
                    a[p][k] = c * pk - s * qk;
                    a[q][k] = s * pk + c * qk;
                }
                // The same rotation applied to the columns of vectors keeps it equal to the
                // product of all rotations so far.
                for (int k = 0; k < 3; ++k) {
                    const float kp = vectors[k][p], kq = vectors[k][q];
                    vectors[k][p] = c * kp - s * kq;
                    vectors[k][q] = s * kp + c * kq;
                }
            }
        }
    }
}

}  // namespace

OBB::OBB(const AABB& box) {
    reset();
    _center = box.getCenter();
    _extents = (box._max - box._min) * 0.5f;
}

OBB::OBB(const Vec3* points, int count) {
    reset();
    if (!points || count <= 0) return;
    // The first pass finds the mean, and the covariance is then summed around it. It is not
    // divided by count, because scaling the matrix leaves its eigenvectors unchanged.
    Vec3 mean;
    for (int i = 0; i < count; ++i) mean += points[i];
    mean = mean / static_cast<float>(count);
    float covariance[3][3] = {};
    for (int i = 0; i < count; ++i) {
        const Vec3 d = points[i] - mean;
        const float v[3] = {d.x, d.y, d.z};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) covariance[r][c] += v[r] * v[c];
    }
    float vectors[3][3];
    eigenvectors(covariance, vectors);
    // x and y come from the first two eigenvector columns, unsorted by eigenvalue. z is their
    // cross product rather than the third column, so the axes form a right-handed set.
    _xAxis = Vec3(vectors[0][0], vectors[1][0], vectors[2][0]).getNormalized();
    _yAxis = Vec3(vectors[0][1], vectors[1][1], vectors[2][1]).getNormalized();
    _zAxis = _xAxis.cross(_yAxis).getNormalized();
    // The second pass finds the tightest interval of the points along each axis, measured from the
    // mean. The center is the middle of those intervals mapped back to world space, so it can
    // differ from the mean. For example, local x values of -1 and 3 give a middle of 1 and an
    // extent of 2.
    Vec3 low(FLT_MAX, FLT_MAX, FLT_MAX), high(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    for (int i = 0; i < count; ++i) {
        const Vec3 d = points[i] - mean;
        const Vec3 local(d.dot(_xAxis), d.dot(_yAxis), d.dot(_zAxis));
        low.set(std::min(low.x, local.x), std::min(low.y, local.y), std::min(low.z, local.z));
        high.set(std::max(high.x, local.x), std::max(high.y, local.y), std::max(high.z, local.z));
    }
    const Vec3 middle = (low + high) * 0.5f;
    _center = mean + _xAxis * middle.x + _yAxis * middle.y + _zAxis * middle.z;
    _extents = (high - low) * 0.5f;
}

// The test is inclusive, so a point on a face counts as inside.
bool OBB::containPoint(const Vec3& point) const {
    const Vec3 d = point - _center;
    return std::fabs(d.dot(_xAxis)) <= _extents.x && std::fabs(d.dot(_yAxis)) <= _extents.y &&
           std::fabs(d.dot(_zAxis)) <= _extents.z;
}

// The values are stored as given, with no normalising, so the caller must pass unit, mutually
// orthogonal axes for the other queries to hold.
void OBB::set(const Vec3& center, const Vec3& xAxis, const Vec3& yAxis, const Vec3& zAxis, const Vec3& extents) {
    _center = center;
    _xAxis = xAxis;
    _yAxis = yAxis;
    _zAxis = zAxis;
    _extents = extents;
}

void OBB::reset() {
    _center.setZero();
    _xAxis = Vec3::UNIT_X;
    _yAxis = Vec3::UNIT_Y;
    _zAxis = Vec3::UNIT_Z;
    _extents.setZero();
}

// Corners 0 to 3 lie on the +z face and 4 to 7 on the -z face, each face going round in turn.
void OBB::getCorners(Vec3* dst) const {
    const Vec3 x = _xAxis * _extents.x, y = _yAxis * _extents.y, z = _zAxis * _extents.z;
    dst[0] = _center - x + y + z;
    dst[1] = _center - x - y + z;
    dst[2] = _center + x - y + z;
    dst[3] = _center + x + y + z;
    dst[4] = _center + x + y - z;
    dst[5] = _center + x - y - z;
    dst[6] = _center - x - y - z;
    dst[7] = _center - x + y - z;
}

// The projection is the center's projection plus or minus a radius. The radius sums each half
// extent scaled by how far its axis leans into the given one. For example, a cube of half extent 1
// on world axes, projected on axis (1,1,0), gets radius 1+1+0 = 2.
void OBB::project(const Vec3& axis, float* low, float* high) const {
    const float middle = _center.dot(axis);
    const float radius = std::fabs(_xAxis.dot(axis)) * _extents.x + std::fabs(_yAxis.dot(axis)) * _extents.y +
                         std::fabs(_zAxis.dot(axis)) * _extents.z;
    *low = middle - radius;
    *high = middle + radius;
}

bool OBB::intersects(const OBB& other) const {
    const Vec3 mine[3] = {_xAxis, _yAxis, _zAxis};
    const Vec3 theirs[3] = {other._xAxis, other._yAxis, other._zAxis};
    // There are up to 15 candidate axes: the three face normals of each box, then the nine cross
    // products of their axes.
    Vec3 axes[15];
    int count = 0;
    for (const Vec3& axis : mine) axes[count++] = axis;
    for (const Vec3& axis : theirs) axes[count++] = axis;
    for (const Vec3& a : mine)
        for (const Vec3& b : theirs) {
            const Vec3 axis = a.cross(b);
            if (axis.lengthSquared() > 1e-10f) axes[count++] = axis;  // parallel axes add nothing
        }
    for (int i = 0; i < count; ++i) {
        float lowA, highA, lowB, highB;
        project(axes[i], &lowA, &highA);
        other.project(axes[i], &lowB, &highB);
        // An axis on which the two intervals do not overlap separates the boxes. Intervals that
        // only touch count as overlapping.
        if (highA < lowB || highB < lowA) return false;
    }
    return true;
}

void OBB::transform(const Mat4& mat) {
    mat.transformPoint(&_center);
    Vec3* axes[3] = {&_xAxis, &_yAxis, &_zAxis};
    float* extents[3] = {&_extents.x, &_extents.y, &_extents.z};
    // Each axis is carried through the matrix, and its new length is the scale along it, which
    // moves into the extent before normalising. For example, a uniform scale of 2 on a unit axis
    // with extent 3 gives length 2, so the extent becomes 6.
    for (int i = 0; i < 3; ++i) {
        mat.transformVector(axes[i]);
        *extents[i] *= axes[i]->length();
        axes[i]->normalize();
    }
}

}  // namespace mg
