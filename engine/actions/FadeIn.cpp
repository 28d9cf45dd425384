/*
 * Builds a fade toward opacity 255; reverse makes a fade-out of equal duration and links it back
 * to this action as its partner.
 */
#include "engine/actions/FadeIn.h"

#include "engine/actions/FadeOut.h"
#include "engine/base/InitAutoreleased.h"

namespace mg {

FadeIn* FadeIn::create(float duration) {
    return initAutoreleased(new FadeIn(), [&](auto* fade) { return fade->initWithDuration(duration, 255); });
}

FadeIn* FadeIn::clone() const { return create(_duration); }

FadeTo* FadeIn::reverse() const {
    FadeOut* action = FadeOut::create(_duration);
    // const_cast is needed because reverse is const while the partner link takes a mutable
    // pointer.
    action->setReverseAction(const_cast<FadeIn*>(this));
    return action;
}

// Passes the same 255 target used at creation.
void FadeIn::startWithTarget(Node* target) { startFading(target, 255); }

}  // namespace mg
