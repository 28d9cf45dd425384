/*
 * Creates the angular zoom flip, with RIGHT_OVER when no orientation is given, and starts it by
 * passing -45 and true to the inherited runFlip.
 */
#include "engine/2d/transitions/TransitionZoomFlipAngular.h"

namespace mg {

TransitionZoomFlipAngular* TransitionZoomFlipAngular::create(float duration, Scene* scene) { return create(duration, scene, Orientation::RIGHT_OVER); }

TransitionZoomFlipAngular* TransitionZoomFlipAngular::create(float duration, Scene* scene, Orientation orientation) {
    return make<TransitionZoomFlipAngular>(duration, scene, orientation);
}

void TransitionZoomFlipAngular::runActions() { runFlip(-45, true); }

}  // namespace mg
