/*
 * Provides the flip shared by oriented transitions. create passes the orientation through make to
 * initWithDuration, which stores it. runFlip orbits the camera around the outgoing scene during
 * the first half. The incoming scene, hidden until then, is shown and turned in during the second
 * half by its own action sequence.
 */
#include "engine/2d/transitions/TransitionSceneOriented.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/base/RefHold.h"

namespace mg {

TransitionSceneOriented* TransitionSceneOriented::create(float duration, Scene* scene, Orientation orientation) {
    return make<TransitionSceneOriented>(duration, scene, orientation);
}

bool TransitionSceneOriented::initWithDuration(float duration, Scene* scene, Orientation orientation) {
    RefHold hold(this);  // an old scene may be this transition's last owner
    if (!TransitionScene::initWithDuration(duration, scene)) return false;
    // Stored only after the base init succeeds, so a refused init keeps the old orientation.
    _orientation = orientation;
    return true;
}

void TransitionSceneOriented::runFlip(float angleX, bool zoom) {
    const float half = _duration / 2;
    // The enum aliases UP_OVER to LEFT_OVER and DOWN_OVER to RIGHT_OVER, so vertical flips take
    // the same branches.
    const bool over = _orientation == Orientation::RIGHT_OVER;
    // RIGHT_OVER: the incoming turn starts at 90 and adds 90 to reach 180, and the outgoing turn
    // adds 90. Otherwise the incoming turn starts at 270 and subtracts 90 to reach 180, and the
    // outgoing turn subtracts 90.
    const float inAngleZ = over ? 90 : 270, inDeltaZ = over ? 90 : -90, outDeltaZ = over ? 90 : -90;
    ActionInterval* out = OrbitCamera::create(half, 1, 0, 0, outDeltaZ, angleX, 0);
    ActionInterval* in = OrbitCamera::create(half, 1, 0, inAngleZ, inDeltaZ, angleX, 0);
    if (zoom) {
        out = Spawn::createWithTwoActions(out, ScaleTo::create(half, 0.5f));
        in = Spawn::createWithTwoActions(in, ScaleTo::create(half, 1.0f));
        // Starting at 0.5 lets the incoming ScaleTo grow it from half to full size, while the
        // outgoing one shrinks from its current scale to half.
        _inScene->setScale(0.5f);
    }
    // Kept hidden through the first-half delay; the Show in its sequence makes it visible just
    // before its turn.
    _inScene->setVisible(false);
    // The trailing Hide keeps the outgoing scene out of view for the second half.
    _outScene->runAction(Sequence::createWithTwoActions(out, Hide::create()));
    _inScene->runAction(Sequence::createWithTwoActions(
        DelayTime::create(half), Sequence::createWithTwoActions(Show::create(), in)));
}

}  // namespace mg
