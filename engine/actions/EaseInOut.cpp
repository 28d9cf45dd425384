/*
 * Passes the inner action its time eased by tweenfunc::easeInOut with the stored rate; clone and
 * reverse both keep that rate.
 */
#include "engine/actions/EaseInOut.h"

#include "engine/actions/TweenFunction.h"

namespace mg {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) { return make<EaseInOut>(action, rate); }

EaseInOut* EaseInOut::clone() const { return create(innerClone(), _rate); }

EaseInOut* EaseInOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Unlike EaseIn and EaseOut, the rate is reused as is rather than inverted.
    return reversed ? EaseInOut::create(reversed, _rate) : nullptr;
}

void EaseInOut::update(float time) { _inner->update(tweenfunc::easeInOut(time, _rate)); }

}  // namespace mg
