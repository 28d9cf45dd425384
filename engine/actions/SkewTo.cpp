/*
 * Skews a target to absolute angles. startWithTarget reads the current skews and resolves each
 * axis's delta with shortestTurn, using a period of 180 rather than RotateTo's 360. update
 * interpolates linearly from there. reverse is unsupported and yields nullptr.
 */
#include "engine/actions/SkewTo.h"

#include "engine/2d/nodes/Node.h"
#include "engine/actions/Angles.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {

SkewTo* SkewTo::create(float duration, float sx, float sy) {
    return initAutoreleased(new SkewTo(), [&](auto* skew) { return skew->initWithDuration(duration, sx, sy); });
}

bool SkewTo::initWithDuration(float duration, float sx, float sy) {
    ActionInterval::initWithDuration(duration);
    _endSkewX = sx;
    _endSkewY = sy;
    return true;
}

SkewTo* SkewTo::clone() const { return create(_duration, _endSkewX, _endSkewY); }

SkewTo* SkewTo::reverse() const {
    // Returns nullptr after the assert; composite reverse methods pass this on.
    MG_ASSERT(false, "SkewTo doesn't support the 'reverse' method");
    return nullptr;
}

void SkewTo::startWithTarget(Node* target) {
    if (!startOn(target)) return;
    _startSkewX = target->getSkewX();
    _startSkewY = target->getSkewY();
    // The x and y skews are resolved separately, so each axis takes its own shorter direction.
    shortestTurn(_startSkewX, _deltaX, _endSkewX, 180);
    shortestTurn(_startSkewY, _deltaY, _endSkewY, 180);
}

void SkewTo::update(float time) {
    if (!_target) return;
    // At time 1 each skew reaches start plus its resolved delta.
    _target->setSkewX(_startSkewX + _deltaX * time);
    _target->setSkewY(_startSkewY + _deltaY * time);
}

}  // namespace mg
