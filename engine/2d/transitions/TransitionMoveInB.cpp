/*
 * Starts the incoming scene one window height below the origin, and TransitionMoveInL's move then
 * brings it up.
 */
#include "engine/2d/transitions/TransitionMoveInB.h"

#include "engine/runtime/Director.h"

namespace mg {

TransitionMoveInB* TransitionMoveInB::create(float duration, Scene* scene) { return make<TransitionMoveInB>(duration, scene); }

void TransitionMoveInB::initScenes() {
    const Size win = Director::getInstance()->getWinSize();
    _inScene->setPosition(0, -win.height);
}

}  // namespace mg
