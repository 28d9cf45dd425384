/*
 * Remaps the inner action's time through tweenfunc::elasticEaseOut with the stored period; clone
 * keeps the period, and reverse builds the elastic-in ease with it.
 */
#include "engine/actions/EaseElasticOut.h"

#include "engine/actions/EaseElasticIn.h"
#include "engine/actions/TweenFunction.h"

namespace mg {

// Uses the same 0.3 period as the EaseElastic default.
EaseElasticOut* EaseElasticOut::create(ActionInterval* action) { return make<EaseElasticOut>(action, 0.3f); }

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) { return make<EaseElasticOut>(action, period); }

EaseElasticOut* EaseElasticOut::clone() const { return create(innerClone(), _period); }

EaseElastic* EaseElasticOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Returns null when the inner action cannot be reversed.
    return reversed ? EaseElasticIn::create(reversed, _period) : nullptr;
}

void EaseElasticOut::update(float time) { _inner->update(tweenfunc::elasticEaseOut(time, _period)); }

}  // namespace mg
