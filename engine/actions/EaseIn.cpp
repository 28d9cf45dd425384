/*
 * Passes the inner action its time eased by tweenfunc::easeIn with the stored rate; clone copies
 * the rate unchanged.
 */
#include "engine/actions/EaseIn.h"

#include "engine/actions/TweenFunction.h"

namespace mg {

EaseIn* EaseIn::create(ActionInterval* action, float rate) { return make<EaseIn>(action, rate); }

EaseIn* EaseIn::clone() const { return create(innerClone(), _rate); }

EaseIn* EaseIn::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Reversing inverts the rate, so 2 becomes 0.5, and reversing that result gives 2 again.
    return reversed ? EaseIn::create(reversed, 1 / _rate) : nullptr;
}

void EaseIn::update(float time) { _inner->update(tweenfunc::easeIn(time, _rate)); }

}  // namespace mg
