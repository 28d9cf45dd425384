/*
 * Tints a node by adding, per component, the delta times the elapsed fraction to the colour
 * recorded at start, so the same action shifts whatever colour each target had when it started.
 */
#include "engine/actions/TintBy.h"

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Types.h"

namespace mg {
namespace {

// The low 8 bits of the tinted component, as the engine's bytes take it.
uint8_t component(int16_t from, int16_t delta, float time) {
    // The float result is truncated to int and then cast, so it wraps: from 250 with a delta of 10
    // at time 1 gives 260, stored as 4.
    return static_cast<uint8_t>(static_cast<int>(from + delta * time));
}

}  // namespace

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return initAutoreleased(new TintBy(), [&](auto* tint) {
        return tint->initWithDuration(duration, deltaRed, deltaGreen, deltaBlue);
    });
}

bool TintBy::initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    ActionInterval::initWithDuration(duration);
    _deltaR = deltaRed;
    _deltaG = deltaGreen;
    _deltaB = deltaBlue;
    return true;
}

TintBy* TintBy::clone() const { return create(_duration, _deltaR, _deltaG, _deltaB); }

TintBy* TintBy::reverse() const {
    return create(_duration, static_cast<int16_t>(-_deltaR), static_cast<int16_t>(-_deltaG),
                  static_cast<int16_t>(-_deltaB));
}

void TintBy::startWithTarget(Node* target) {
    // If startOn returns false, the start components keep their earlier values.
    if (!startOn(target)) return;
    const Color3B& color = target->getColor();
    _fromR = color.r;
    _fromG = color.g;
    _fromB = color.b;
}

void TintBy::update(float time) {
    if (_target)
        _target->setColor(Color3B(component(_fromR, _deltaR, time), component(_fromG, _deltaG, time),
                                  component(_fromB, _deltaB, time)));
}

}  // namespace mg
