/*
 * Drives the slide. runActions places the incoming scene through the virtual initScenes, then
 * gives each scene an eased copy of the virtual action. Subclasses therefore change the direction
 * by overriding just those two.
 */
#include "engine/2d/transitions/TransitionSlideInL.h"

#include "engine/actions/EaseOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/runtime/Director.h"

namespace mg {

TransitionSlideInL* TransitionSlideInL::create(float duration, Scene* scene) { return make<TransitionSlideInL>(duration, scene); }

ActionInterval* TransitionSlideInL::action() {
    return MoveBy::create(_duration, Vec2(Director::getInstance()->getWinSize().width, 0));
}

ActionInterval* TransitionSlideInL::easeActionWithAction(ActionInterval* action) {
    // A null action is returned as null rather than wrapped.
    return action ? EaseOut::create(action, 2.0f) : nullptr;
}

// For example, x = -480 in a 480-wide window; one +480 move brings it to 0 and moves the outgoing
// scene to 480.
void TransitionSlideInL::initScenes() { _inScene->setPosition(-Director::getInstance()->getWinSize().width, 0); }

void TransitionSlideInL::runActions() {
    // Must come before the moves start, because MoveBy is relative to the scene's current
    // position.
    initScenes();
    // action() is called once per scene, so each scene runs its own action object.
    _inScene->runAction(easeActionWithAction(action()));
    _outScene->runAction(easeActionWithAction(action()));
}

}  // namespace mg
