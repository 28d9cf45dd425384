/*
 * Rotates a target by a relative angle. The create overloads choose 2D mode (x and y) or 3D mode.
 * startWithTarget reads the current angles through getRotationAngles, and update writes start plus
 * delta times progress. The _is3D flag set at init decides which angles are read and written.
 * clone and reverse use the same flag to pick the matching overload.
 */
#include "engine/actions/RotateBy.h"

#include "engine/actions/Angles.h"
#include "engine/base/InitAutoreleased.h"

namespace mg {

// A single angle turns both x and y, in 2D mode.
RotateBy* RotateBy::create(float duration, float deltaAngle) { return create(duration, deltaAngle, deltaAngle); }

RotateBy* RotateBy::create(float duration, float deltaAngleX, float deltaAngleY) {
    return initAutoreleased(new RotateBy(), [&](auto* rotate) {
        return rotate->initWithDuration(duration, deltaAngleX, deltaAngleY);
    });
}

RotateBy* RotateBy::create(float duration, const Vec3& deltaAngle3D) {
    return initAutoreleased(new RotateBy(), [&](auto* rotate) {
        return rotate->initWithDuration(duration, deltaAngle3D);
    });
}

bool RotateBy::initWithDuration(float duration, float deltaAngleX, float deltaAngleY) {
    // This init always reports success.
    ActionInterval::initWithDuration(duration);
    _deltaAngle = Vec3(deltaAngleX, deltaAngleY, 0);
    _is3D = false;
    return true;
}

bool RotateBy::initWithDuration(float duration, const Vec3& deltaAngle3D) {
    ActionInterval::initWithDuration(duration);
    _deltaAngle = deltaAngle3D;
    _is3D = true;
    return true;
}

RotateBy* RotateBy::clone() const {
    return _is3D ? create(_duration, _deltaAngle) : create(_duration, _deltaAngle.x, _deltaAngle.y);
}

RotateBy* RotateBy::reverse() const {
    // Each delta is negated and the mode is kept, so 90 becomes -90.
    return _is3D ? create(_duration, -_deltaAngle) : create(_duration, -_deltaAngle.x, -_deltaAngle.y);
}

void RotateBy::startWithTarget(Node* target) {
    // If startOn refuses the target, no start angle is captured.
    if (!startOn(target)) return;
    _startAngle = getRotationAngles(target, _is3D);
}

void RotateBy::update(float time) {
    // For example, a start of 30, a delta of 90 and a time of 0.5 give 75.
    if (_target) setRotationAngles(getTarget(), _is3D, _startAngle + _deltaAngle * time);
}

}  // namespace mg
