/*
 * Feeds the wrapped interval action the bounce-in-out value of the time. Its reverse is another
 * EaseBounceInOut around the reversed inner action, or null when there is none.
 */
#include "engine/actions/EaseBounceInOut.h"

#include "engine/actions/TweenFunction.h"

namespace mg {

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) { return make<EaseBounceInOut>(action); }

EaseBounceInOut* EaseBounceInOut::clone() const { return create(innerClone()); }

EaseBounceInOut* EaseBounceInOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    return reversed ? EaseBounceInOut::create(reversed) : nullptr;
}

void EaseBounceInOut::update(float time) { _inner->update(tweenfunc::bounceEaseInOut(time)); }

}  // namespace mg
