#include "engine/actions/Repeat.h"

#include <cmath>

#include "engine/actions/ActionInstant.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return initAutoreleased(new Repeat(), [&](auto* repeat) { return repeat->initWithAction(action, times); });
}

Repeat::~Repeat() { MG_SAFE_RELEASE(_innerAction); }

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    MG_ASSERT_RETURN(action != nullptr, "action can't be nullptr!", false);
    initWithDuration(action->getDuration() * static_cast<float>(times));
    _times = times;
    setInnerAction(action);
    _total = 0;
    return true;
}

void Repeat::setInnerAction(FiniteTimeAction* action) {
    if (_innerAction == action) return;
    MG_SAFE_RETAIN(action);
    MG_SAFE_RELEASE(_innerAction);
    _innerAction = action;
    _actionInstant = dynamic_cast<ActionInstant*>(action) != nullptr;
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
    if (!_innerAction || !_target) return;
    const float share = _innerAction->getDuration() / _duration;
    if (dt >= _nextDt) {
        while (dt > _nextDt && _total < _times) {
            _innerAction->update(1.0f);
            ++_total;
            _innerAction->stop();
            _innerAction->startWithTarget(_target);
            _nextDt = share * static_cast<float>(_total + 1);
        }
        // The last turn ends exactly at its final state.
        if (dt >= 1.0f && _total < _times) {
            _innerAction->update(1.0f);
            ++_total;
        }
        if (!_actionInstant) {
            if (_total == _times)
                _innerAction->stop();
            else
                _innerAction->update((dt - (_nextDt - share)) / share);
        }
    } else {
        _innerAction->update(std::fmod(dt * static_cast<float>(_times), 1.0f));
    }
}

}  // namespace mg
