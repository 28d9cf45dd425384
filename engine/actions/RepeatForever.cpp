#include "engine/actions/RepeatForever.h"

#include <cmath>

#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return initAutoreleased(new RepeatForever(), [&](auto* repeat) { return repeat->initWithAction(action); });
}

RepeatForever::~RepeatForever() { MG_SAFE_RELEASE(_innerAction); }

bool RepeatForever::initWithAction(ActionInterval* action) {
    MG_ASSERT_RETURN(action != nullptr, "action can't be nullptr!", false);
    setInnerAction(action);
    return true;
}

void RepeatForever::setInnerAction(ActionInterval* action) {
    if (_innerAction == action) return;
    MG_SAFE_RETAIN(action);
    MG_SAFE_RELEASE(_innerAction);
    _innerAction = action;
}

RepeatForever* RepeatForever::clone() const { return _innerAction ? create(_innerAction->clone()) : nullptr; }

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* reversed = _innerAction ? _innerAction->reverse() : nullptr;
    return reversed ? create(reversed) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    MG_ASSERT_RETURN(_innerAction != nullptr, "RepeatForever has no inner action");
    ActionInterval::startWithTarget(target);
    _innerAction->startWithTarget(target);
}

void RepeatForever::stop() {
    if (_innerAction) _innerAction->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    if (!_innerAction || !_target) return;
    _innerAction->step(dt);
    if (_innerAction->isDone()) {
        const float duration = _innerAction->getDuration();
        float over = _innerAction->getElapsed() - duration;
        if (over > duration) over = std::fmod(over, duration);
        // Start the next turn where the time went past the end.
        _innerAction->startWithTarget(_target);
        _innerAction->step(0.0f);
        _innerAction->step(over);
    }
}

}  // namespace mg
