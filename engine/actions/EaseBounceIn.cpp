/*
 * Feeds the wrapped interval action the bounce-in value of the time. Its reverse is an
 * EaseBounceOut around the reversed inner action, or null when the inner action gives no reverse.
 */
#include "engine/actions/EaseBounceIn.h"

#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/TweenFunction.h"

namespace mg {

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) { return make<EaseBounceIn>(action); }

EaseBounceIn* EaseBounceIn::clone() const { return create(innerClone()); }

EaseBounce* EaseBounceIn::reverse() const {
    ActionInterval* reversed = innerReverse();
    return reversed ? EaseBounceOut::create(reversed) : nullptr;
}

void EaseBounceIn::update(float time) { _inner->update(tweenfunc::bounceEaseIn(time)); }

}  // namespace mg
