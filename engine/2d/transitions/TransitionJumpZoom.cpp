/*
 * Swaps the scenes by jumping and zooming, in four equal quarters of the duration.
 */
#include "engine/2d/transitions/TransitionJumpZoom.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/runtime/Director.h"

namespace mg {

TransitionJumpZoom* TransitionJumpZoom::create(float duration, Scene* scene) { return make<TransitionJumpZoom>(duration, scene); }

void TransitionJumpZoom::runActions() {
    // The outgoing scene shrinks in the first quarter and jumps off in the second. The incoming
    // scene waits two quarters, jumps in during the third and grows in the fourth, so 2 seconds
    // gives 0.5 each.
    const float quarter = _duration / 4;
    const float width = Director::getInstance()->getWinSize().width;
    // The incoming scene starts at half size one window width to the right, so its jump by -width
    // ends at x 0.
    _inScene->setScale(0.5f);
    _inScene->setPosition(width, 0);
    _outScene->runAction(Sequence::createWithTwoActions(ScaleTo::create(quarter, 0.5f),
                                                        JumpBy::create(quarter, Vec2(-width, 0), width / 4, 2)));
    _inScene->runAction(Sequence::createWithTwoActions(
        DelayTime::create(quarter * 2), Sequence::createWithTwoActions(JumpBy::create(quarter, Vec2(-width, 0), width / 4, 2),
                                                                       ScaleTo::create(quarter, 1.0f))));
}

}  // namespace mg
