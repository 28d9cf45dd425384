/*
 * ScaleBy keeps ScaleTo's fields and update. Only the start differs: after the base class captures
 * the starting scale, the stored factors become absolute deltas. clone keeps the factors, and
 * reverse uses their reciprocals.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"

namespace mg {

ScaleBy* ScaleBy::create(float duration, float s) { return create(duration, s, s, s); }

// z defaults to 1, so the two-value form leaves depth scale unchanged.
ScaleBy* ScaleBy::create(float duration, float sx, float sy) { return create(duration, sx, sy, 1.0f); }

ScaleBy* ScaleBy::create(float duration, float sx, float sy, float sz) {
    return initAutoreleased(new ScaleBy(), [&](auto* scale) { return scale->initWithDuration(duration, sx, sy, sz); });
}

ScaleBy* ScaleBy::clone() const { return create(_duration, _endScaleX, _endScaleY, _endScaleZ); }

// A factor of 2 reverses to 0.5 on that axis.
ScaleBy* ScaleBy::reverse() const { return create(_duration, 1 / _endScaleX, 1 / _endScaleY, 1 / _endScaleZ); }

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    if (!target) return;
    // For example, a start of 2 and a factor of 3 give a delta of 4, so the scale ends at 6.
    _deltaX = _startScaleX * _endScaleX - _startScaleX;
    _deltaY = _startScaleY * _endScaleY - _startScaleY;
    _deltaZ = _startScaleZ * _endScaleZ - _startScaleZ;
}

}  // namespace mg
