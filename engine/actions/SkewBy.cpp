/*
 * SkewBy reuses SkewTo's fields and update but overrides the start. It applies the stored amounts
 * as deltas directly, with no shortest-turn wrapping, and records the end skews those deltas
 * reach. reverse negates both amounts.
 */
#include "engine/actions/SkewBy.h"

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"

namespace mg {

SkewBy* SkewBy::create(float duration, float deltaSkewX, float deltaSkewY) {
    return initAutoreleased(new SkewBy(), [&](auto* skew) {
        return skew->initWithDuration(duration, deltaSkewX, deltaSkewY);
    });
}

bool SkewBy::initWithDuration(float duration, float deltaSkewX, float deltaSkewY) {
    ActionInterval::initWithDuration(duration);
    _skewX = deltaSkewX;
    _skewY = deltaSkewY;
    return true;
}

SkewBy* SkewBy::clone() const { return create(_duration, _skewX, _skewY); }

SkewBy* SkewBy::reverse() const { return create(_duration, -_skewX, -_skewY); }

void SkewBy::startWithTarget(Node* target) {
    // If startOn refuses the target, no start, delta or end values are written.
    if (!startOn(target)) return;
    _startSkewX = target->getSkewX();
    _startSkewY = target->getSkewY();
    // For example, an amount of 270 from a start of 10 really turns 270 and ends at 280.
    _deltaX = _skewX;
    _deltaY = _skewY;
    _endSkewX = _startSkewX + _deltaX;
    _endSkewY = _startSkewY + _deltaY;
}

}  // namespace mg
