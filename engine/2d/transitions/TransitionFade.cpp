/*
 * Fades through a colour by fading a colour layer over the transition and back out. The incoming
 * scene is kept hidden until the colour is opaque.
 */
#include "engine/2d/transitions/TransitionFade.h"

#include "engine/2d/nodes/LayerColor.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"

namespace mg {

TransitionFade* TransitionFade::create(float duration, Scene* scene) { return create(duration, scene, Color3B::BLACK); }

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return initAutoreleased(new TransitionFade(), [&](TransitionFade* transition) {
        transition->_fadeColor = color;
        return transition->initWithDuration(duration, scene);
    });
}

void TransitionFade::runActions() {
    // Each fade gets half the duration, so 2 seconds gives 1 second to cover and 1 second to
    // uncover.
    const float half = _duration / 2;
    // The cover has the chosen colour at alpha 0, and z order 2 draws it above children of lower
    // order.
    LayerColor* cover = LayerColor::create(Color4B(_fadeColor.r, _fadeColor.g, _fadeColor.b, 0));
    addChild(cover, 2);
    _inScene->setVisible(false);
    // The order is: the cover fades in, hideOutShowInAction runs while the colour hides
    // everything, and then the cover fades out.
    cover->runAction(Sequence::createWithTwoActions(
        FadeIn::create(half),
        Sequence::createWithTwoActions(hideOutShowInAction(), FadeOut::create(half))));
}

}  // namespace mg
