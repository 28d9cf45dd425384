/*
 * Feeds the wrapped interval action the circular ease-out value of the time from tweenfunc. Its
 * reverse is an EaseCircleActionIn around the reversed inner action, or null when the inner action
 * gives no reverse.
 */
#include "engine/actions/EaseCircleActionOut.h"

#include "engine/actions/EaseCircleActionIn.h"
#include "engine/actions/TweenFunction.h"

namespace mg {

EaseCircleActionOut* EaseCircleActionOut::create(ActionInterval* action) { return make<EaseCircleActionOut>(action); }

EaseCircleActionOut* EaseCircleActionOut::clone() const { return create(innerClone()); }

ActionEase* EaseCircleActionOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    return reversed ? EaseCircleActionIn::create(reversed) : nullptr;
}

void EaseCircleActionOut::update(float time) { _inner->update(tweenfunc::circEaseOut(time)); }

}  // namespace mg
