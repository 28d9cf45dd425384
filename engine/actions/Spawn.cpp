/*
 * Runs two retained inner actions together. create folds a longer list into nested pairs, and init
 * pads the shorter action with a trailing DelayTime inside a Sequence, so both children share the
 * longer duration. start, stop and update go to both children with the same progress. reverse
 * reverses each stored child, padding included.
 */
#include "engine/actions/Spawn.h"

#include "engine/actions/ChainOfPairs.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"

namespace mg {

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return initAutoreleased(new Spawn(), [&](auto* spawn) { return spawn->initWithTwoActions(one, two); });
}

Spawn* Spawn::create(const Vector<FiniteTimeAction*>& actions) {
    return chainOfPairs<Spawn>(actions, "Spawn needs at least one action");
}

Spawn::~Spawn() {
    dropInner(_one);
    dropInner(_two);
}

bool Spawn::initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    MG_ASSERT_RETURN(one != nullptr && two != nullptr, "Spawn needs two actions", false);
    const float d1 = one->getDuration();
    const float d2 = two->getDuration();
    // For example, with d1 2 and d2 0.5, two becomes a Sequence of two and a 1.5s delay.
    if (d1 > d2)
        two = Sequence::createWithTwoActions(two, DelayTime::create(d1 - d2));
    else if (d1 < d2)
        one = Sequence::createWithTwoActions(one, DelayTime::create(d2 - d1));
    // Building the padded Sequence can itself fail, so the padded actions are checked for null
    // here before nesting.
    if (!one || !two || !nestsInner(one) || !nestsInner(two)) return false;
    // The longer of the two durations.
    initWithDuration(d1 > d2 ? d1 : d2);
    setInner(_one, one);
    setInner(_two, two);
    return true;
}

bool Spawn::contains(const Action* action) const {
    return action == this || (_one && _one->contains(action)) || (_two && _two->contains(action));
}

bool Spawn::canRunOn(Node* target) const {
    return _one && _one->canRunOn(target) && _two && _two->canRunOn(target);
}

Spawn* Spawn::clone() const { return createWithTwoActions(_one->clone(), _two->clone()); }

// A padded child is a Sequence, so if it reverses, its delay now comes before the reversed action.
// A null from either child makes the result null.
Spawn* Spawn::reverse() const {
    FiniteTimeAction* one = _one->reverse();
    FiniteTimeAction* two = _two->reverse();
    return one && two ? createWithTwoActions(one, two) : nullptr;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both children start on the same target at once.
    _one->startWithTarget(target);
    _two->startWithTarget(target);
}

void Spawn::stop() {
    // Both children are stopped before the base class.
    _one->stop();
    _two->stop();
    ActionInterval::stop();
}

void Spawn::update(float time) {
    RefHold hold(this);  // a function run inside may drop its last owner
    // The padding gives both children equal durations, so passing the same fraction keeps them in
    // step.
    _one->update(time);
    _two->update(time);
}

}  // namespace mg
