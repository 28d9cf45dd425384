/*
 * Orbits a camera's eye around its centre in spherical coordinates. initWithDuration stores the
 * radius and the angles in degrees and converts the deltas to radians; startWithTarget replaces
 * NaN start values with the eye's current spherical position from sphericalRadius and converts the
 * start angles; each update moves radius and angles linearly with time and sets the eye.
 */
#include "engine/actions/OrbitCamera.h"

#include <cfloat>
#include <cmath>

#include "engine/base/InitAutoreleased.h"

namespace mg {
namespace {

// Degrees to radians; 90 degrees times this is about 1.5708.
constexpr float kRadPerDegree = 3.14159265358979323846f / 180;

}  // namespace

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
    return initAutoreleased(new OrbitCamera(), [&](auto* orbit) {
        return orbit->initWithDuration(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
    });
}

bool OrbitCamera::initWithDuration(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                   float angleX, float deltaAngleX) {
    ActionInterval::initWithDuration(duration);
    _radius = radius;
    _deltaRadius = deltaRadius;
    _angleZ = angleZ;
    _deltaAngleZ = deltaAngleZ;
    _angleX = angleX;
    _deltaAngleX = deltaAngleX;
    _radDeltaZ = deltaAngleZ * kRadPerDegree;
    _radDeltaX = deltaAngleX * kRadPerDegree;
    return true;
}

OrbitCamera* OrbitCamera::clone() const {
    return create(_duration, _radius, _deltaRadius, _angleZ, _deltaAngleZ, _angleX, _deltaAngleX);
}

void OrbitCamera::startWithTarget(Node* target) {
    ActionCamera::startWithTarget(target);
    float r, zenith, azimuth;
    sphericalRadius(&r, &zenith, &azimuth);
    // NaN start values take the eye's current ones.
    if (std::isnan(_radius)) _radius = r;
    // sphericalRadius gives radians, so dividing by kRadPerDegree brings zenith and azimuth back
    // to degrees like the other stored angles.
    if (std::isnan(_angleZ)) _angleZ = zenith / kRadPerDegree;
    if (std::isnan(_angleX)) _angleX = azimuth / kRadPerDegree;
    _radZ = _angleZ * kRadPerDegree;
    _radX = _angleX * kRadPerDegree;
}

void OrbitCamera::update(float time) {
    // The eye stays close to the centre, so the look-at is a rotation.
    const float r = (_radius + _deltaRadius * time) * FLT_EPSILON;
    const float za = _radZ + _radDeltaZ * time;
    const float xa = _radX + _radDeltaX * time;
    // Spherical to Cartesian: za is measured from the z axis and xa in the x-y plane; za 0 puts
    // the eye straight along z from the centre.
    setEye(std::sin(za) * std::cos(xa) * r + _center.x, std::sin(za) * std::sin(xa) * r + _center.y,
           std::cos(za) * r + _center.z);
}

void OrbitCamera::sphericalRadius(float* newRadius, float* zenith, float* azimuth) {
    const Vec3 d = _eye - _center;
    float r = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    float s = std::sqrt(d.x * d.x + d.y * d.y);
    // Zero s or r would divide by zero below; an eye on the z axis gets s as FLT_EPSILON, so
    // asin(d.y / s) gives 0.
    if (s == 0.0f) s = FLT_EPSILON;
    if (r == 0.0f) r = FLT_EPSILON;
    if (zenith) *zenith = std::acos(d.z / r);
    // asin only reaches -90 to 90 degrees, so an eye with negative x uses pi minus it to cover the
    // other half of the circle.
    if (azimuth) *azimuth = d.x < 0 ? 3.14159265358979323846f - std::asin(d.y / s) : std::asin(d.y / s);
    // Divided by FLT_EPSILON so update's multiply by FLT_EPSILON gives back the measured distance.
    if (newRadius) *newRadius = r / FLT_EPSILON;
}

}  // namespace mg
