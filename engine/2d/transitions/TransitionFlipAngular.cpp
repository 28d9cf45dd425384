/*
 * Turns the scenes about a diagonal by passing -45 and false to runFlip. Without an orientation,
 * it uses right over.
 */
#include "engine/2d/transitions/TransitionFlipAngular.h"

namespace mg {

TransitionFlipAngular* TransitionFlipAngular::create(float duration, Scene* scene) { return create(duration, scene, Orientation::RIGHT_OVER); }

TransitionFlipAngular* TransitionFlipAngular::create(float duration, Scene* scene, Orientation orientation) {
    return make<TransitionFlipAngular>(duration, scene, orientation);
}

void TransitionFlipAngular::runActions() { runFlip(-45, false); }

}  // namespace mg
