/*
 * Feeds the wrapped interval action the bounce-out value of the time. Its reverse is an
 * EaseBounceIn around the reversed inner action, or null when the inner action gives no reverse.
 */
#include "engine/actions/EaseBounceOut.h"

#include "engine/actions/EaseBounceIn.h"
#include "engine/actions/TweenFunction.h"

namespace mg {

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) { return make<EaseBounceOut>(action); }

EaseBounceOut* EaseBounceOut::clone() const { return create(innerClone()); }

EaseBounce* EaseBounceOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    return reversed ? EaseBounceIn::create(reversed) : nullptr;
}

void EaseBounceOut::update(float time) { _inner->update(tweenfunc::bounceEaseOut(time)); }

}  // namespace mg
