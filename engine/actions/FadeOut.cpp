#include "engine/actions/FadeOut.h"

#include "engine/2d/Node.h"
#include "engine/actions/FadeIn.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {

FadeOut* FadeOut::create(float duration) {
    return initAutoreleased(new FadeOut(), [&](auto* fade) { return fade->initWithDuration(duration, 0); });
}

FadeOut::~FadeOut() { MG_SAFE_RELEASE(_reverseAction); }

void FadeOut::setReverseAction(FadeTo* action) {
    if (_reverseAction == action) return;
    MG_SAFE_RETAIN(action);
    MG_SAFE_RELEASE(_reverseAction);
    _reverseAction = action;
}

FadeOut* FadeOut::clone() const { return create(_duration); }

FadeTo* FadeOut::reverse() const {
    FadeIn* action = FadeIn::create(_duration);
    action->setReverseAction(const_cast<FadeOut*>(this));
    return action;
}

void FadeOut::startWithTarget(Node* target) {
    if (!startOn(target)) return;
    _toOpacity = _reverseAction ? _reverseAction->_fromOpacity : 0;
    _fromOpacity = target->getOpacity();
}

}  // namespace mg
