/*
 * Creates the horizontal zoom flip, with RIGHT_OVER when no orientation is given, and starts it by
 * passing 0 and true to the inherited runFlip.
 */
#include "engine/2d/transitions/TransitionZoomFlipX.h"

namespace mg {

TransitionZoomFlipX* TransitionZoomFlipX::create(float duration, Scene* scene) { return create(duration, scene, Orientation::RIGHT_OVER); }

TransitionZoomFlipX* TransitionZoomFlipX::create(float duration, Scene* scene, Orientation orientation) {
    return make<TransitionZoomFlipX>(duration, scene, orientation);
}

void TransitionZoomFlipX::runActions() { runFlip(0, true); }

}  // namespace mg
