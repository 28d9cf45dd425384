#include "engine/actions/SkewTo.h"

#include <cmath>

#include "engine/2d/Node.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {
namespace {

// The start brought into (-180, 180) and the turn of at most 180 degrees.
void shortestSkew(float& start, float& delta, float end) {
    start = std::fmod(start, 180.0f);
    delta = end - start;
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
}

}  // namespace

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
    MG_ASSERT(false, "SkewTo doesn't support the 'reverse' method");
    return nullptr;
}

void SkewTo::startWithTarget(Node* target) {
    if (!startOn(target)) return;
    _startSkewX = target->getSkewX();
    _startSkewY = target->getSkewY();
    shortestSkew(_startSkewX, _deltaX, _endSkewX);
    shortestSkew(_startSkewY, _deltaY, _endSkewY);
}

void SkewTo::update(float time) {
    if (!_target) return;
    _target->setSkewX(_startSkewX + _deltaX * time);
    _target->setSkewY(_startSkewY + _deltaY * time);
}

}  // namespace mg
