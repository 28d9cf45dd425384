/*
 * Changes only where the incoming scene starts: one window height above the origin; everything
 * else is inherited.
 */
#include "engine/2d/transitions/TransitionMoveInT.h"

#include "engine/runtime/Director.h"

namespace mg {

TransitionMoveInT* TransitionMoveInT::create(float duration, Scene* scene) { return make<TransitionMoveInT>(duration, scene); }

void TransitionMoveInT::initScenes() {
    const Size win = Director::getInstance()->getWinSize();
    // For example, a 320-high window puts the incoming scene at (0, 320).
    _inScene->setPosition(0, win.height);
}

}  // namespace mg
