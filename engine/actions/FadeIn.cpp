#include "engine/actions/FadeIn.h"

#include "engine/2d/Node.h"
#include "engine/actions/FadeOut.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {

FadeIn* FadeIn::create(float duration) {
    return initAutoreleased(new FadeIn(), [&](auto* fade) { return fade->initWithDuration(duration, 255); });
}

FadeIn::~FadeIn() { MG_SAFE_RELEASE(_reverseAction); }

void FadeIn::setReverseAction(FadeTo* action) {
    if (_reverseAction == action) return;
    MG_SAFE_RETAIN(action);
    MG_SAFE_RELEASE(_reverseAction);
    _reverseAction = action;
}

FadeIn* FadeIn::clone() const { return create(_duration); }

FadeTo* FadeIn::reverse() const {
    FadeOut* action = FadeOut::create(_duration);
    action->setReverseAction(const_cast<FadeIn*>(this));
    return action;
}

void FadeIn::startWithTarget(Node* target) {
    if (!startOn(target)) return;
    _toOpacity = _reverseAction ? _reverseAction->_fromOpacity : 255;
    _fromOpacity = target->getOpacity();
}

}  // namespace mg
