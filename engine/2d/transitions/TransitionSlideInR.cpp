/*
 * Mirrors the left slide. The incoming scene starts one window width to the right, and the action
 * moves a scene left by one width; in a 480-wide window the incoming scene goes from x = 480 to 0.
 */
#include "engine/2d/transitions/TransitionSlideInR.h"

#include "engine/actions/MoveBy.h"
#include "engine/runtime/Director.h"

namespace mg {

TransitionSlideInR* TransitionSlideInR::create(float duration, Scene* scene) { return make<TransitionSlideInR>(duration, scene); }

ActionInterval* TransitionSlideInR::action() {
    const Size win = Director::getInstance()->getWinSize();
    return MoveBy::create(_duration, Vec2(-win.width, 0));
}

void TransitionSlideInR::initScenes() {
    const Size win = Director::getInstance()->getWinSize();
    _inScene->setPosition(win.width, 0);
}

}  // namespace mg
