/*
 * An instant action that sets a sprite's vertical flip to a fixed value when it runs. Reverse
 * makes the opposite setting rather than restoring the sprite's earlier state.
 */
#include "engine/actions/FlipY.h"

#include "engine/2d/nodes/Sprite.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {

FlipY* FlipY::create(bool y) {
    return initAutoreleased(new FlipY(), [&](auto* flip) { return flip->initWithFlipY(y); });
}

bool FlipY::initWithFlipY(bool y) {
    _flipY = y;
    return true;
}

void FlipY::update(float time) {
    ActionInstant::update(time);
    if (!_target) return;
    auto* sprite = dynamic_cast<Sprite*>(_target.get());
    // A target that is not a sprite trips the assertion and is left unchanged.
    MG_ASSERT_RETURN(sprite != nullptr, "FlipY needs a sprite target");
    sprite->setFlippedY(_flipY);
}

FlipY* FlipY::clone() const { return create(_flipY); }

FlipY* FlipY::reverse() const { return create(!_flipY); }

}  // namespace mg
