#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/2d/Node.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {
namespace {

// Brings start into (-360, 360) and picks the turn of at most 180 degrees.
void shortestTurn(float& start, float& diff, float dst) {
    start = std::fmod(start, 360.0f);
    diff = dst - start;
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
}

}  // namespace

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
    MG_ASSERT(false, "RotateTo doesn't support the 'reverse' method");
    return nullptr;
}

void RotateTo::startWithTarget(Node* target) {
    if (!startOn(target)) return;
    if (_is3D)
        _startAngle = target->getRotation3D();
    else
        _startAngle = Vec3(target->getRotationSkewX(), target->getRotationSkewY(), 0);
    shortestTurn(_startAngle.x, _diffAngle.x, _dstAngle.x);
    shortestTurn(_startAngle.y, _diffAngle.y, _dstAngle.y);
    shortestTurn(_startAngle.z, _diffAngle.z, _dstAngle.z);
}

void RotateTo::update(float time) {
    if (!_target) return;
    if (_is3D) {
        _target->setRotation3D(_startAngle + _diffAngle * time);
    } else {
        _target->setRotationSkewX(_startAngle.x + _diffAngle.x * time);
        _target->setRotationSkewY(_startAngle.y + _diffAngle.y * time);
    }
}

}  // namespace mg
