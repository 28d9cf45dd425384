#include "engine/actions/Repeat.h"

#include <cmath>

#include "engine/2d/nodes/Node.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"

namespace mg {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return initAutoreleased(new Repeat(), [&](auto* repeat) { return repeat->initWithAction(action, times); });
}

Repeat::~Repeat() { dropInner(_innerAction); }

namespace {
bool isInstant(const FiniteTimeAction* action) { return dynamic_cast<const ActionInstant*>(action) != nullptr; }

bool turnsFitOneUpdate(const FiniteTimeAction* action, unsigned int times) {
    MG_ASSERT_RETURN(times <= Repeat::kMaxTurnsPerUpdate || !isInstant(action),
                     "Repeat of an instant action: more than 10000 times", false);
    return true;
}

// The turns of one update, shared by every Repeat it reaches: the outermost
// update opens kMaxTurnsPerUpdate of them and the Repeats nested in it (at
// any depth, through any actions between) take theirs from the same count,
// so nested counts do not multiply. A Repeat that finds none left cuts the
// update short, and each one above it returns without counting its turn:
// the turns left follow on the next updates.
class TurnBudget {
public:
    TurnBudget() {
        if (sOpen++ == 0) {
            sLeft = Repeat::kMaxTurnsPerUpdate;
            sCut = false;
        }
    }
    ~TurnBudget() { --sOpen; }
    TurnBudget(const TurnBudget&) = delete;
    TurnBudget& operator=(const TurnBudget&) = delete;

    // Takes a turn; false when none is left.
    bool take() {
        if (sLeft == 0) {
            sCut = true;
            return false;
        }
        --sLeft;
        return true;
    }
    // Whether some Repeat of this update found no turn left.
    bool cut() const { return sCut; }

private:
    static thread_local int sOpen;
    static thread_local unsigned int sLeft;
    static thread_local bool sCut;
};

thread_local int TurnBudget::sOpen = 0;
thread_local unsigned int TurnBudget::sLeft = 0;
thread_local bool TurnBudget::sCut = false;
}  // namespace

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    MG_ASSERT_RETURN(action != nullptr, "action can't be nullptr!", false);
    if (!turnsFitOneUpdate(action, times)) return false;
    initWithDuration(action->getDuration() * static_cast<float>(times));
    _times = times;
    setInnerAction(action);
    _total = 0;
    return _innerAction == action;
}

bool Repeat::contains(const Action* action) const {
    return action == this || (_innerAction && _innerAction->contains(action));
}

bool Repeat::canRunOn(Node* target) const {
    MG_ASSERT_RETURN(_innerAction != nullptr, "Repeat has no inner action", false);
    return _innerAction->canRunOn(target);
}

void Repeat::setInnerAction(FiniteTimeAction* action) {
    if (_innerAction == action || !acceptsInner(action) || !turnsFitOneUpdate(action, _times)) return;
    RefHold hold(this);  // the old action may be this one's last owner (through its target)
    setInner(_innerAction, action);
    _actionInstant = isInstant(action);
}

Repeat* Repeat::clone() const {
    return _innerAction ? create(_innerAction->clone(), _times) : nullptr;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* reversed = _innerAction ? _innerAction->reverse() : nullptr;
    return reversed ? create(reversed, _times) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    MG_ASSERT_RETURN(_innerAction != nullptr, "Repeat has no inner action");
    _total = 0;
    _nextDt = _innerAction->getDuration() / _duration;
    ActionInterval::startWithTarget(target);
    _innerAction->startWithTarget(target);
}

void Repeat::stop() {
    if (_innerAction) _innerAction->stop();
    ActionInterval::stop();
}

void Repeat::update(float dt) {
    // The inner action stays the same for the whole update, even when a
    // callback sets another one.
    FiniteTimeAction* inner = _innerAction;
    if (!inner || !_target) return;
    RefHold hold(this), holdInner(inner);  // a turn may drop their last owners
    TurnBudget budget;
    const float share = inner->getDuration() / _duration;
    if (dt >= _nextDt) {
        while (dt > _nextDt && _total < _times) {
            if (!budget.take() || !_target) return;
            inner->update(1.0f);
            if (budget.cut()) return;
            ++_total;
            inner->stop();
            inner->startWithTarget(_target.get());
            _nextDt = share * static_cast<float>(_total + 1);
        }
        // The last turn ends exactly at its final state.
        if (dt >= 1.0f && _total < _times) {
            if (!budget.take()) return;
            inner->update(1.0f);
            if (budget.cut()) return;
            ++_total;
        }
        if (!_actionInstant) {
            if (_total == _times)
                inner->stop();
            else
                inner->update((dt - (_nextDt - share)) / share);
        }
    } else {
        inner->update(std::fmod(dt * static_cast<float>(_times), 1.0f));
    }
}

}  // namespace mg
