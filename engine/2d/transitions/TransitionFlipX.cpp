/*
 * Turns the scenes about the vertical axis by passing 0 and false to runFlip. The default is right
 * over.
 */
#include "engine/2d/transitions/TransitionFlipX.h"

namespace mg {

TransitionFlipX* TransitionFlipX::create(float duration, Scene* scene) { return create(duration, scene, Orientation::RIGHT_OVER); }

TransitionFlipX* TransitionFlipX::create(float duration, Scene* scene, Orientation orientation) {
    return make<TransitionFlipX>(duration, scene, orientation);
}

void TransitionFlipX::runActions() { runFlip(0, false); }

}  // namespace mg
