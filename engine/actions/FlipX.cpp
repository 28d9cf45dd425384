/*
 * An instant action that sets a sprite's horizontal flip to a fixed value when it runs. Reverse
 * makes the opposite setting rather than restoring the sprite's earlier state.
 */
#include "engine/actions/FlipX.h"

#include "engine/2d/nodes/Sprite.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {

FlipX* FlipX::create(bool x) {
    return initAutoreleased(new FlipX(), [&](auto* flip) { return flip->initWithFlipX(x); });
}

bool FlipX::initWithFlipX(bool x) {
    _flipX = x;
    return true;
}

void FlipX::update(float time) {
    ActionInstant::update(time);
    if (!_target) return;
    auto* sprite = dynamic_cast<Sprite*>(_target.get());
    // A target that is not a sprite trips the assertion and is left unchanged.
    MG_ASSERT_RETURN(sprite != nullptr, "FlipX needs a sprite target");
    sprite->setFlippedX(_flipX);
}

FlipX* FlipX::clone() const { return create(_flipX); }

FlipX* FlipX::reverse() const { return create(!_flipX); }

}  // namespace mg
