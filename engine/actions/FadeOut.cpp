/*
 * Builds a fade toward opacity 0; reverse makes a fade-in of equal duration and links it back to
 * this action as its partner.
 */
#include "engine/actions/FadeOut.h"

#include "engine/actions/FadeIn.h"
#include "engine/base/InitAutoreleased.h"

namespace mg {

FadeOut* FadeOut::create(float duration) {
    return initAutoreleased(new FadeOut(), [&](auto* fade) { return fade->initWithDuration(duration, 0); });
}

FadeOut* FadeOut::clone() const { return create(_duration); }

FadeTo* FadeOut::reverse() const {
    FadeIn* action = FadeIn::create(_duration);
    // const_cast is needed because reverse is const while the partner link takes a mutable
    // pointer.
    action->setReverseAction(const_cast<FadeOut*>(this));
    return action;
}

// Passes the same 0 target used at creation.
void FadeOut::startWithTarget(Node* target) { startFading(target, 0); }

}  // namespace mg
