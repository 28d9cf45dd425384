/*
 * Moves the incoming scene to the origin with an ease-out. Subclasses change only initScenes,
 * which sets where the scene starts.
 */
#include "engine/2d/transitions/TransitionMoveInL.h"

#include "engine/actions/EaseOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/runtime/Director.h"

namespace mg {

TransitionMoveInL* TransitionMoveInL::create(float duration, Scene* scene) { return make<TransitionMoveInL>(duration, scene); }

ActionInterval* TransitionMoveInL::action() { return MoveTo::create(_duration, Vec2::ZERO); }

ActionInterval* TransitionMoveInL::easeActionWithAction(ActionInterval* action) {
    // Rate 2.0 gives the ease-out curve, and a null action stays null.
    return action ? EaseOut::create(action, 2.0f) : nullptr;
}

void TransitionMoveInL::initScenes() { _inScene->setPosition(-Director::getInstance()->getWinSize().width, 0); }

void TransitionMoveInL::runActions() {
    // initScenes must come first so that the move starts from the offset place and not from the
    // scene's current position.
    initScenes();
    _inScene->runAction(easeActionWithAction(action()));
}

}  // namespace mg
