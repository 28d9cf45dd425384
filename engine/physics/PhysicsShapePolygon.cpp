/*
 * Builds convex polygon shapes for the chipmunk solver. The given points, moved by the offset, are
 * reduced to their convex hull, which is kept as the shape's points and handed to a raw polygon
 * solver shape; the mass comes from the hull's area. The static helpers take the area by the
 * shoelace formula and the moment from the solver's polygon moment. Hit tests check a point
 * against each hull edge.
 */
#include "engine/physics/PhysicsShapePolygon.h"

#include <chipmunk/chipmunk.h>

#include <cmath>
#include <vector>

#include "engine/base/InitAutoreleased.h"
#include "engine/physics/PhysicsHelper.h"

namespace mg {

namespace {
// Shoelace sum in double: positive for counterclockwise order. For the square
// (0,0),(1,0),(1,1),(0,1) the terms are 0,1,1,0, the sum is 2 and the area is 1.
double signedArea(const Vec2* points, int count) {
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        const Vec2& a = points[i];
        const Vec2& b = points[(i + 1) % count];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return sum / 2;
}
}  // namespace

PhysicsShapePolygon* PhysicsShapePolygon::create(const Vec2* points, int count, const PhysicsMaterial& material,
                                                 const Vec2& offset) {
    return initAutoreleased(new PhysicsShapePolygon(), [&](PhysicsShapePolygon* polygon) {
        return polygon->init(points, count, material, offset, Type::POLYGON);
    });
}

bool PhysicsShapePolygon::init(const Vec2* points, int count, const PhysicsMaterial& material, const Vec2& offset,
                               Type type) {
    if (!physics::validPoints(points, count, 3, physics::kMaxPolygonPoints) || !physics::validMaterial(material) ||
        !physics::finite(offset))
        return false;
    // One point more than the hull is given: the solver's hull routine reads
    // a point past the last for some inputs.
    std::vector<cpVect> hull(static_cast<size_t>(count) + 1);
    for (int i = 0; i < count; ++i) hull[static_cast<size_t>(i)] = physics::toCp(points[i] + offset);
    // The hull is written in place over the moved points and its count returned; with tolerance 0,
    // duplicate and inner points drop out.
    const int hullCount = cpConvexHull(count, hull.data(), hull.data(), nullptr, 0.0);
    _points.clear();
    for (int i = 0; i < hullCount; ++i) _points.push_back(physics::toVec2(hull[static_cast<size_t>(i)]));
    const double area = hullCount >= 3 ? signedArea(_points.data(), hullCount) : 0.0;
    // A hull of fewer than three points counts as area 0. !(area > 1e-6) also rejects NaN, and all
    // of this is checked before PhysicsShape::init.
    if (!(area > 1e-6) || !std::isfinite(area)) return false;
    PhysicsShape::init(type, material);
    _offset = offset;
    // The hull points already include the offset, so the solver shape takes them as they are, with
    // radius 0.
    addSolverShape(cpPolyShapeNewRaw(sharedSolverBody(), hullCount, hull.data(), 0.0));
    updateMassFromGeometry(static_cast<float>(area));
    return true;
}

float PhysicsShapePolygon::calculateArea(const Vec2* points, int count) {
    if (!points || count < 3) return 0.0f;
    return static_cast<float>(std::fabs(signedArea(points, count)));
}

float PhysicsShapePolygon::calculateMoment(float mass, const Vec2* points, int count, const Vec2& offset) {
    // Infinite mass gives an infinite moment, and points without area give 0.
    if (mass >= PHYSICS_INFINITY) return PHYSICS_INFINITY;
    if (calculateArea(points, count) <= 0.0f) return 0.0f;
    std::vector<cpVect> verts;
    verts.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) verts.push_back(physics::toCp(points[i]));
    const double moment = cpMomentForPoly(mass, count, verts.data(), physics::toCp(offset), 0.0);
    // A non-finite result becomes 0.
    return std::isfinite(moment) ? static_cast<float>(std::fabs(moment)) : 0.0f;
}

// _points already hold the offset, so none is passed again.
float PhysicsShapePolygon::calculateDefaultMoment() { return calculateMoment(_mass, _points.data(), getPointsCount()); }

Vec2 PhysicsShapePolygon::getPoint(int i) const {
    return i >= 0 && i < getPointsCount() ? _points[static_cast<size_t>(i)] : Vec2::ZERO;
}

bool PhysicsShapePolygon::containsLocalPoint(const Vec2& point) const {
    const size_t n = _points.size();
    for (size_t i = 0; i < n; ++i)
        if ((_points[(i + 1) % n] - _points[i]).cross(point - _points[i]) < 0.0f) return false;
    return n > 0;
}

}  // namespace mg
