/*
 * Splits the duration into two halves. The outgoing scene shrinks to 0.001 while rotating 720
 * degrees. The incoming scene waits out the first half, then grows back to 1 while rotating 720
 * degrees the other way.
 */
#include "engine/2d/transitions/TransitionRotoZoom.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace mg {

TransitionRotoZoom* TransitionRotoZoom::create(float duration, Scene* scene) { return make<TransitionRotoZoom>(duration, scene); }

void TransitionRotoZoom::runActions() {
    // For example, a duration of 2 gives one second per phase.
    const float half = _duration / 2;
    // Pre-shrunk so the incoming scene isn't seen at full size during the first half's delay.
    _inScene->setScale(0.001f);
    _outScene->runAction(Spawn::createWithTwoActions(ScaleTo::create(half, 0.001f), RotateBy::create(half, 720)));
    _inScene->runAction(Sequence::createWithTwoActions(
        DelayTime::create(half), Spawn::createWithTwoActions(ScaleTo::create(half, 1.0f), RotateBy::create(half, -720))));
}

}  // namespace mg
