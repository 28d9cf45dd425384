/*
 * Cross-fades two scenes: over the full duration one fades out while the other fades in.
 */
#include "engine/2d/transitions/TransitionCrossFade.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"

namespace mg {

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* scene) { return make<TransitionCrossFade>(duration, scene); }

void TransitionCrossFade::runActions() {
    // The incoming scene starts fully transparent so that its fade-in starts from nothing.
    _inScene->setOpacity(0);
    _inScene->runAction(FadeIn::create(_duration));
    _outScene->runAction(FadeOut::create(_duration));
}

}  // namespace mg
