/*
 * Feeds the wrapped interval action the circular ease-in value of the time from tweenfunc. Its
 * reverse is an EaseCircleActionOut around the reversed inner action, or null when the inner
 * action gives no reverse.
 */
#include "engine/actions/EaseCircleActionIn.h"

#include "engine/actions/EaseCircleActionOut.h"
#include "engine/actions/TweenFunction.h"

namespace mg {

EaseCircleActionIn* EaseCircleActionIn::create(ActionInterval* action) { return make<EaseCircleActionIn>(action); }

EaseCircleActionIn* EaseCircleActionIn::clone() const { return create(innerClone()); }

ActionEase* EaseCircleActionIn::reverse() const {
    ActionInterval* reversed = innerReverse();
    return reversed ? EaseCircleActionOut::create(reversed) : nullptr;
}

void EaseCircleActionIn::update(float time) { _inner->update(tweenfunc::circEaseIn(time)); }

}  // namespace mg
