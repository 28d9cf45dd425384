/*
 * The action moves a scene down by one window height. initScenes starts the incoming scene one
 * height above, so in a 320-high window it goes from y = 320 to 0.
 */
#include "engine/2d/transitions/TransitionSlideInT.h"

#include "engine/actions/MoveBy.h"
#include "engine/runtime/Director.h"

namespace mg {

TransitionSlideInT* TransitionSlideInT::create(float duration, Scene* scene) { return make<TransitionSlideInT>(duration, scene); }

ActionInterval* TransitionSlideInT::action() {
    const Size win = Director::getInstance()->getWinSize();
    return MoveBy::create(_duration, Vec2(0, -win.height));
}

void TransitionSlideInT::initScenes() {
    const Size win = Director::getInstance()->getWinSize();
    _inScene->setPosition(0, win.height);
}

}  // namespace mg
