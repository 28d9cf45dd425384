/*
 * Rotates a target to absolute angles. startWithTarget reads the current angles and, for each
 * axis, lets shortestTurn fill _diffAngle with a period of 360. update then adds that difference
 * scaled by progress. reverse is unsupported and yields nullptr, which the reverse methods of
 * Sequence, Spawn and Speed pass on as nullptr.
 */
#include "engine/actions/RotateTo.h"

#include "engine/actions/Angles.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {

// A single angle sets the destination for both x and y, in 2D mode.
RotateTo* RotateTo::create(float duration, float dstAngle) { return create(duration, dstAngle, dstAngle); }

RotateTo* RotateTo::create(float duration, float dstAngleX, float dstAngleY) {
    return initAutoreleased(new RotateTo(), [&](auto* rotate) {
        return rotate->initWithDuration(duration, dstAngleX, dstAngleY);
    });
}

RotateTo* RotateTo::create(float duration, const Vec3& dstAngle3D) {
    return initAutoreleased(new RotateTo(), [&](auto* rotate) {
        return rotate->initWithDuration(duration, dstAngle3D);
    });
}

bool RotateTo::initWithDuration(float duration, float dstAngleX, float dstAngleY) {
    ActionInterval::initWithDuration(duration);
    _dstAngle = Vec3(dstAngleX, dstAngleY, 0);
    _is3D = false;
    return true;
}

bool RotateTo::initWithDuration(float duration, const Vec3& dstAngle3D) {
    ActionInterval::initWithDuration(duration);
    _dstAngle = dstAngle3D;
    _is3D = true;
    return true;
}

RotateTo* RotateTo::clone() const {
    return _is3D ? create(_duration, _dstAngle) : create(_duration, _dstAngle.x, _dstAngle.y);
}

RotateTo* RotateTo::reverse() const {
    // Returns nullptr after the assert; callers must handle a null reverse.
    MG_ASSERT(false, "RotateTo doesn't support the 'reverse' method");
    return nullptr;
}

void RotateTo::startWithTarget(Node* target) {
    if (!startOn(target)) return;
    _startAngle = getRotationAngles(target, _is3D);
    // Each axis is resolved on its own, z included even in 2D mode, and the result goes into
    // _diffAngle.
    shortestTurn(_startAngle.x, _diffAngle.x, _dstAngle.x, 360);
    shortestTurn(_startAngle.y, _diffAngle.y, _dstAngle.y, 360);
    shortestTurn(_startAngle.z, _diffAngle.z, _dstAngle.z, 360);
}

void RotateTo::update(float time) {
    // At time 1 the target reaches start plus the resolved difference.
    if (_target) setRotationAngles(getTarget(), _is3D, _startAngle + _diffAngle * time);
}

}  // namespace mg
