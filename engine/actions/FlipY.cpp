#include "engine/actions/FlipY.h"

#include "engine/2d/Sprite.h"
#include "engine/base/Macros.h"

namespace mg {

FlipY* FlipY::create(bool y) {
    auto* flip = new FlipY();
    flip->autorelease();  // released also when init raises a script error
    return flip->initWithFlipY(y) ? flip : nullptr;
}

bool FlipY::initWithFlipY(bool y) {
    _flipY = y;
    return true;
}

void FlipY::update(float time) {
    ActionInstant::update(time);
    if (!_target) return;
    auto* sprite = dynamic_cast<Sprite*>(_target);
    MG_ASSERT_RETURN(sprite != nullptr, "FlipY needs a sprite target");
    sprite->setFlippedY(_flipY);
}

FlipY* FlipY::clone() const { return create(_flipY); }

FlipY* FlipY::reverse() const { return create(!_flipY); }

}  // namespace mg
