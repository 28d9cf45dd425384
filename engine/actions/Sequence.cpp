/*
 * Runs two retained inner actions back to back. create folds a longer list into nested pairs
 * through chainOfPairs. Init sets the total duration to the sum of both. startWithTarget stores
 * _split, the point in overall progress where the first action ends, and resets _last. update maps
 * overall progress to the active child's local time. When progress crosses the split in either
 * direction, update first finishes or rewinds the child it leaves.
 */
#include "engine/actions/Sequence.h"

#include "engine/2d/nodes/Node.h"
#include "engine/actions/ChainOfPairs.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"

namespace mg {

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return initAutoreleased(new Sequence(), [&](auto* sequence) { return sequence->initWithTwoActions(one, two); });
}

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& actions) {
    return chainOfPairs<Sequence>(actions, "Sequence needs at least one action");
}

// Both slots are released; this relies on each slot having been set by setInner.
Sequence::~Sequence() {
    dropInner(_actions[0]);
    dropInner(_actions[1]);
}

bool Sequence::initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    MG_ASSERT_RETURN(one != nullptr && two != nullptr, "Sequence needs two actions", false);
    // If either action fails nestsInner, the pair is rejected before the duration or slots change.
    if (!nestsInner(one) || !nestsInner(two)) return false;
    // For example, actions of 1s and 3s give a 4s sequence.
    initWithDuration(one->getDuration() + two->getDuration());
    setInner(_actions[0], one);
    setInner(_actions[1], two);
    return true;
}

bool Sequence::contains(const Action* action) const {
    return action == this || (_actions[0] && _actions[0]->contains(action)) ||
           (_actions[1] && _actions[1]->contains(action));
}

bool Sequence::canRunOn(Node* target) const {
    return _actions[0] && _actions[0]->canRunOn(target) && _actions[1] && _actions[1]->canRunOn(target);
}

Sequence* Sequence::clone() const { return createWithTwoActions(_actions[0]->clone(), _actions[1]->clone()); }

// The reversed second action runs first. If either child cannot reverse, the whole result is
// nullptr.
Sequence* Sequence::reverse() const {
    FiniteTimeAction* second = _actions[1]->reverse();
    FiniteTimeAction* first = _actions[0]->reverse();
    return first && second ? createWithTwoActions(second, first) : nullptr;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // With 1s and 3s children the split is 0.25.
    _split = _actions[0]->getDuration() / _duration;
    // -1 marks that no child has been started in this run.
    _last = -1;
}

void Sequence::stop() {
    // Only the child that last ran is stopped.
    if (_last >= 0) _actions[_last]->stop();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    if (!_target) return;
    RefHold hold(this);  // a function run inside may drop its last owner
    int found;
    float local;
    if (t < _split) {
        found = 0;
        // With split 0.25 and t 0.1, local is 0.4. A zero split means the first child takes no
        // time, so it gets 1.
        local = _split != 0 ? t / _split : 1.0f;
    } else {
        found = 1;
        // With split 0.25 and t 0.625, local is (0.625 - 0.25) / 0.75, which is 0.5. A split of 1
        // leaves the second child no time, so it gets 1.
        local = _split == 1 ? 1.0f : (t - _split) / (1 - _split);
    }
    if (found == 1) {
        if (_last == -1) {
            // The first action was skipped over: run it through.
            _actions[0]->startWithTarget(_target.get());
            _actions[0]->update(1.0f);
            _actions[0]->stop();
        } else if (_last == 0) {
            // The first child was running, so it is driven to its end state before the second
            // begins.
            _actions[0]->update(1.0f);
            _actions[0]->stop();
        }
    } else if (_last == 1) {
        // Running backwards (under a reversed time).
        _actions[1]->update(0.0f);
        _actions[1]->stop();
    }
    // Once a finished child stays in its own half, repeat updates are skipped.
    if (found == _last && _actions[found]->isDone()) return;
    // A child is started each time progress enters its half.
    if (found != _last) _actions[found]->startWithTarget(_target.get());
    _actions[found]->update(local);
    _last = found;
}

}  // namespace mg
