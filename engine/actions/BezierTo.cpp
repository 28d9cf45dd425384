/*
 * Turns a Bezier curve given in absolute positions into the relative curve that BezierBy plays.
 * The absolute config stays in _toConfig, and each start computes the relative config from the
 * target's position at that moment. Updates are BezierBy's.
 */
#include "engine/actions/BezierTo.h"

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return initAutoreleased(new BezierTo(), [&](auto* bezier) { return bezier->initWithDuration(duration, config); });
}

bool BezierTo::initWithDuration(float duration, const BezierConfig& config) {
    ActionInterval::initWithDuration(duration);
    _toConfig = config;
    return true;
}

BezierTo* BezierTo::clone() const { return create(_duration, _toConfig); }

BezierTo* BezierTo::reverse() const {
    MG_ASSERT(false, "BezierTo doesn't support the 'reverse' method");
    return nullptr;
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    if (!target) return;
    // For example, a start of (10, 10) and an absolute end of (110, 10) give a relative end of
    // (100, 0).
    _config.controlPoint_1 = _toConfig.controlPoint_1 - _startPosition;
    _config.controlPoint_2 = _toConfig.controlPoint_2 - _startPosition;
    _config.endPosition = _toConfig.endPosition - _startPosition;
}

}  // namespace mg
