/*
 * Scales a target to absolute values. The create overloads fill in missing axes, startWithTarget
 * captures the current scales and computes per-axis deltas, and update interpolates linearly from
 * start to end. reverse is unsupported and yields nullptr.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {

// One value is applied to all three axes.
ScaleTo* ScaleTo::create(float duration, float s) { return create(duration, s, s, s); }

// z is fixed at 1.
ScaleTo* ScaleTo::create(float duration, float sx, float sy) { return create(duration, sx, sy, 1.0f); }

ScaleTo* ScaleTo::create(float duration, float sx, float sy, float sz) {
    return initAutoreleased(new ScaleTo(), [&](auto* scale) { return scale->initWithDuration(duration, sx, sy, sz); });
}

bool ScaleTo::initWithDuration(float duration, float sx, float sy, float sz) {
    ActionInterval::initWithDuration(duration);
    _endScaleX = sx;
    _endScaleY = sy;
    _endScaleZ = sz;
    return true;
}

ScaleTo* ScaleTo::clone() const { return create(_duration, _endScaleX, _endScaleY, _endScaleZ); }

ScaleTo* ScaleTo::reverse() const {
    MG_ASSERT(false, "ScaleTo doesn't support the 'reverse' method");
    return nullptr;
}

void ScaleTo::startWithTarget(Node* target) {
    // The start scales and deltas are only refreshed when startOn accepts the target.
    if (!startOn(target)) return;
    _startScaleX = target->getScaleX();
    _startScaleY = target->getScaleY();
    _startScaleZ = target->getScaleZ();
    // For example, a start of 1 and an end of 3 give a delta of 2, so time 0.25 yields 1.5.
    _deltaX = _endScaleX - _startScaleX;
    _deltaY = _endScaleY - _startScaleY;
    _deltaZ = _endScaleZ - _startScaleZ;
}

void ScaleTo::update(float time) {
    // Without a target, update does nothing.
    if (!_target) return;
    _target->setScaleX(_startScaleX + _deltaX * time);
    _target->setScaleY(_startScaleY + _deltaY * time);
    _target->setScaleZ(_startScaleZ + _deltaZ * time);
}

}  // namespace mg
