/*
 * The tween fixes the span to − from at start, and each update hands the delegate target the value
 * for that progress under the key.
 */
#include "engine/actions/ActionTween.h"

#include "engine/2d/nodes/Node.h"
#include "engine/actions/ActionTweenDelegate.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {

ActionTween* ActionTween::create(float duration, const std::string& key, float from, float to) {
    return initAutoreleased(new ActionTween(), [&](auto* tween) {
        return tween->initWithDuration(duration, key, from, to);
    });
}

bool ActionTween::initWithDuration(float duration, const std::string& key, float from, float to) {
    ActionInterval::initWithDuration(duration);
    _key = key;
    _from = from;
    _to = to;
    return true;
}

ActionTween* ActionTween::clone() const { return create(_duration, _key, _from, _to); }

// Same duration and key, ends swapped.
ActionTween* ActionTween::reverse() const { return create(_duration, _key, _to, _from); }

void ActionTween::startWithTarget(Node* target) {
    // A target that is not a delegate returns here, and the action stays unstarted.
    MG_ASSERT_RETURN(dynamic_cast<ActionTweenDelegate*>(target) != nullptr,
                     "target must implement ActionTweenDelegate");
    if (!startOn(target)) return;
    _delta = _to - _from;
}

void ActionTween::update(float time) {
    // The value is to − delta·(1 − time): from 10 to 30 at time 0.25 gives 30 − 20·0.75 = 15. A
    // destroyed target receives nothing.
    if (auto* delegate = dynamic_cast<ActionTweenDelegate*>(_target.get()))
        delegate->updateTweenAction(_to - _delta * (1 - time), _key);
}

}  // namespace mg
