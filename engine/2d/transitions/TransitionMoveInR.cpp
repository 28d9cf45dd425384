/*
 * Changes only where the incoming scene starts: one window width right of the origin; everything
 * else is inherited.
 */
#include "engine/2d/transitions/TransitionMoveInR.h"

#include "engine/runtime/Director.h"

namespace mg {

TransitionMoveInR* TransitionMoveInR::create(float duration, Scene* scene) { return make<TransitionMoveInR>(duration, scene); }

void TransitionMoveInR::initScenes() {
    const Size win = Director::getInstance()->getWinSize();
    // For example, a 480-wide window puts the incoming scene at (480, 0).
    _inScene->setPosition(win.width, 0);
}

}  // namespace mg
