/*
 * Turns the scenes about the horizontal axis by passing 90 and false to runFlip. The default is up
 * over.
 */
#include "engine/2d/transitions/TransitionFlipY.h"

namespace mg {

TransitionFlipY* TransitionFlipY::create(float duration, Scene* scene) { return create(duration, scene, Orientation::UP_OVER); }

TransitionFlipY* TransitionFlipY::create(float duration, Scene* scene, Orientation orientation) {
    return make<TransitionFlipY>(duration, scene, orientation);
}

void TransitionFlipY::runActions() { runFlip(90, false); }

}  // namespace mg
