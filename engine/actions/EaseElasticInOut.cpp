/*
 * Remaps the inner action's time through tweenfunc::elasticEaseInOut with the stored period;
 * reverse keeps this class and the same period, reversing only the inner action.
 */
#include "engine/actions/EaseElasticInOut.h"

#include "engine/actions/TweenFunction.h"

namespace mg {

// Uses the same 0.3 period as the EaseElastic default.
EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action) { return make<EaseElasticInOut>(action, 0.3f); }

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) { return make<EaseElasticInOut>(action, period); }

EaseElasticInOut* EaseElasticInOut::clone() const { return create(innerClone(), _period); }

EaseElasticInOut* EaseElasticInOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Returns null when the inner action cannot be reversed.
    return reversed ? EaseElasticInOut::create(reversed, _period) : nullptr;
}

void EaseElasticInOut::update(float time) { _inner->update(tweenfunc::elasticEaseInOut(time, _period)); }

}  // namespace mg
