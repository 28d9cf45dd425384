/*
 * Remaps the inner action's time through tweenfunc::elasticEaseIn using the stored period; clone
 * and reverse both carry the period over, and reverse switches to the elastic-out ease.
 */
#include "engine/actions/EaseElasticIn.h"

#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/TweenFunction.h"

namespace mg {

// Matches the 0.3 default of EaseElastic::initWithAction and of _period.
EaseElasticIn* EaseElasticIn::create(ActionInterval* action) { return make<EaseElasticIn>(action, 0.3f); }

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) { return make<EaseElasticIn>(action, period); }

EaseElasticIn* EaseElasticIn::clone() const { return create(innerClone(), _period); }

EaseElastic* EaseElasticIn::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Returns null when the inner action cannot be reversed.
    return reversed ? EaseElasticOut::create(reversed, _period) : nullptr;
}

void EaseElasticIn::update(float time) { _inner->update(tweenfunc::elasticEaseIn(time, _period)); }

}  // namespace mg
