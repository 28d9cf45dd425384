/*
 * Creates the vertical zoom flip, with UP_OVER when no orientation is given, and starts it by
 * passing 90 and true to the inherited runFlip.
 */
#include "engine/2d/transitions/TransitionZoomFlipY.h"

namespace mg {

TransitionZoomFlipY* TransitionZoomFlipY::create(float duration, Scene* scene) { return create(duration, scene, Orientation::UP_OVER); }

TransitionZoomFlipY* TransitionZoomFlipY::create(float duration, Scene* scene, Orientation orientation) {
    return make<TransitionZoomFlipY>(duration, scene, orientation);
}

void TransitionZoomFlipY::runActions() { runFlip(90, true); }

}  // namespace mg
