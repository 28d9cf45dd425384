/*
 * Feeds the wrapped interval action the circular ease-in-out value of the time from tweenfunc. Its
 * reverse is another EaseCircleActionInOut around the reversed inner action, or null when the
 * inner action gives none.
 */
#include "engine/actions/EaseCircleActionInOut.h"

#include "engine/actions/TweenFunction.h"

namespace mg {

EaseCircleActionInOut* EaseCircleActionInOut::create(ActionInterval* action) { return make<EaseCircleActionInOut>(action); }

EaseCircleActionInOut* EaseCircleActionInOut::clone() const { return create(innerClone()); }

EaseCircleActionInOut* EaseCircleActionInOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    return reversed ? EaseCircleActionInOut::create(reversed) : nullptr;
}

void EaseCircleActionInOut::update(float time) { _inner->update(tweenfunc::circEaseInOut(time)); }

}  // namespace mg
