/*
 * Passes the inner action its time eased by tweenfunc::easeOut with the stored rate; clone copies
 * the rate unchanged.
 */
#include "engine/actions/EaseOut.h"

#include "engine/actions/TweenFunction.h"

namespace mg {

EaseOut* EaseOut::create(ActionInterval* action, float rate) { return make<EaseOut>(action, rate); }

EaseOut* EaseOut::clone() const { return create(innerClone(), _rate); }

EaseOut* EaseOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Reversing inverts the rate and stays an EaseOut, so 4 becomes 0.25, and reversing again
    // gives 4.
    return reversed ? EaseOut::create(reversed, 1 / _rate) : nullptr;
}

void EaseOut::update(float time) { _inner->update(tweenfunc::easeOut(time, _rate)); }

}  // namespace mg
