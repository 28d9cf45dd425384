/*
 * Toggles the target's visibility in equal slices of the normalized time. When the action stops,
 * the target gets back the visibility it had at the start.
 */
#include "engine/actions/Blink.h"

#include <cmath>

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"

namespace mg {

Blink* Blink::create(float duration, int blinks) {
    return initAutoreleased(new Blink(), [&](auto* blink) { return blink->initWithDuration(duration, blinks); });
}

bool Blink::initWithDuration(float duration, int blinks) {
    ActionInterval::initWithDuration(duration);
    _times = blinks;
    return true;
}

Blink* Blink::clone() const { return create(_duration, _times); }

Blink* Blink::reverse() const { return create(_duration, _times); }

void Blink::startWithTarget(Node* target) {
    if (!startOn(target)) return;
    _originalState = target->isVisible();
}

void Blink::stop() {
    if (_target) _target->setVisible(_originalState);
    ActionInterval::stop();
}

void Blink::update(float time) {
    // With a blink count of zero or less the slice below would divide by zero, so such updates
    // return at once.
    if (!_target || isDone() || _times <= 0) return;
    const float slice = 1.0f / static_cast<float>(_times);
    // Each blink fills one slice; the target is hidden in the first half and shown in the second.
    // With 4 blinks the slice is 0.25, so time 0.1 hides the target and time 0.2 shows it.
    _target->setVisible(std::fmod(time, slice) > slice / 2);
}

}  // namespace mg
