/*
 * Scales both scenes at once over the whole duration: the incoming one from 0.001 up to 1, the
 * outgoing one from 1 down to 0.01. Each is wrapped in an ease-out of rate 2.
 */
#include "engine/2d/transitions/TransitionShrinkGrow.h"

#include "engine/actions/EaseOut.h"
#include "engine/actions/ScaleTo.h"

namespace mg {

TransitionShrinkGrow* TransitionShrinkGrow::create(float duration, Scene* scene) { return make<TransitionShrinkGrow>(duration, scene); }

ActionInterval* TransitionShrinkGrow::easeActionWithAction(ActionInterval* action) {
    // A null action is returned as null rather than wrapped.
    return action ? EaseOut::create(action, 2.0f) : nullptr;
}

void TransitionShrinkGrow::runActions() {
    _inScene->setScale(0.001f);
    // Reset to 1 so the outgoing scene's shrink always starts from full size.
    _outScene->setScale(1.0f);
    _inScene->runAction(easeActionWithAction(ScaleTo::create(_duration, 1.0f)));
    _outScene->runAction(easeActionWithAction(ScaleTo::create(_duration, 0.01f)));
}

}  // namespace mg
