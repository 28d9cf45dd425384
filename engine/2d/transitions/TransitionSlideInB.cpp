/*
 * The action moves a scene up by one window height over the duration. initScenes starts the
 * incoming scene one height below, so in a 320-high window it goes from y = -320 to 0.
 */
#include "engine/2d/transitions/TransitionSlideInB.h"

#include "engine/actions/MoveBy.h"
#include "engine/runtime/Director.h"

namespace mg {

TransitionSlideInB* TransitionSlideInB::create(float duration, Scene* scene) { return make<TransitionSlideInB>(duration, scene); }

ActionInterval* TransitionSlideInB::action() {
    const Size win = Director::getInstance()->getWinSize();
    return MoveBy::create(_duration, Vec2(0, win.height));
}

void TransitionSlideInB::initScenes() {
    const Size win = Director::getInstance()->getWinSize();
    _inScene->setPosition(0, -win.height);
}

}  // namespace mg
