/*
 * Tints a node to a fixed colour, interpolating each component linearly from the colour the node
 * had at start; reverse asserts and returns nullptr instead of building an action.
 */
#include "engine/actions/TintTo.h"

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {
namespace {

// to - from is computed as int, so a falling component works: from 200 to 100 at time 0.5 gives
// 200 + (-100 * 0.5) = 150.
uint8_t between(uint8_t from, uint8_t to, float time) { return static_cast<uint8_t>(from + (to - from) * time); }

}  // namespace

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return initAutoreleased(new TintTo(), [&](auto* tint) {
        return tint->initWithDuration(duration, red, green, blue);
    });
}

TintTo* TintTo::create(float duration, const Color3B& color) { return create(duration, color.r, color.g, color.b); }

bool TintTo::initWithDuration(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    ActionInterval::initWithDuration(duration);
    _to = Color3B(red, green, blue);
    return true;
}

TintTo* TintTo::clone() const { return create(_duration, _to); }

TintTo* TintTo::reverse() const {
    MG_ASSERT(false, "TintTo doesn't support the 'reverse' method");
    return nullptr;
}

void TintTo::startWithTarget(Node* target) {
    if (!startOn(target)) return;
    // The start colour is read at each start, so one action reused on another node fades from that
    // node's own colour.
    _from = target->getColor();
}

void TintTo::update(float time) {
    if (_target)
        _target->setColor(Color3B(between(_from.r, _to.r, time), between(_from.g, _to.g, time),
                                  between(_from.b, _to.b, time)));
}

}  // namespace mg
