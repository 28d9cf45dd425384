/*
 * Animates a node's opacity linearly from its opacity at start to a target value. A partner set
 * through setReverseAction is held until the destructor drops it and is reported by contains. In
 * startFading it supplies the target opacity, so a fade returns to where its partner began.
 */
#include "engine/actions/FadeTo.h"

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return initAutoreleased(new FadeTo(), [&](auto* fade) { return fade->initWithDuration(duration, opacity); });
}

FadeTo::~FadeTo() { dropInner(_reverseAction); }

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    ActionInterval::initWithDuration(duration);
    _toOpacity = opacity;
    return true;
}

FadeTo* FadeTo::clone() const { return create(_duration, _toOpacity); }

FadeTo* FadeTo::reverse() const {
    MG_ASSERT(false, "FadeTo doesn't support the 'reverse' method");
    return nullptr;
}

void FadeTo::startWithTarget(Node* target) {
    if (!startOn(target)) return;
    _fromOpacity = target->getOpacity();
}

bool FadeTo::contains(const Action* action) const {
    return action == this || (_reverseAction && _reverseAction->contains(action));
}

void FadeTo::setReverseAction(FadeTo* action) {
    if (_reverseAction == action || !acceptsInner(action)) return;
    setInner(_reverseAction, action);
}

void FadeTo::startFading(Node* target, uint8_t opacity) {
    if (!startOn(target)) return;
    // The partner's start opacity takes precedence over the argument, so this fade returns to the
    // opacity its partner started from.
    _toOpacity = _reverseAction ? _reverseAction->_fromOpacity : opacity;
    _fromOpacity = target->getOpacity();
}

void FadeTo::update(float time) {
    // Fading from 255 to 0 at t 0.25 gives 191.25, which is truncated to 191.
    if (_target) _target->setOpacity(static_cast<uint8_t>(_fromOpacity + (_toOpacity - _fromOpacity) * time));
}

}  // namespace mg
