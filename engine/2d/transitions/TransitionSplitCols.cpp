/*
 * Runs one sequence on a grid node in front of both scenes. Three columns split apart over half
 * the duration, the outgoing scene is swapped for the incoming one, then the reversed split closes
 * the columns over the second half. Both halves ease in and out with rate 3.
 */
#include "engine/2d/transitions/TransitionSplitCols.h"

#include "engine/2d/grids/NodeGrid.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/SplitCols.h"

namespace mg {

TransitionSplitCols* TransitionSplitCols::create(float duration, Scene* scene) { return make<TransitionSplitCols>(duration, scene); }

ActionInterval* TransitionSplitCols::action() { return SplitCols::create(_duration / 2, 3); }

ActionInterval* TransitionSplitCols::easeActionWithAction(ActionInterval* action) {
    return action ? EaseInOut::create(action, 3.0f) : nullptr;
}

void TransitionSplitCols::runActions() {
    ActionInterval* split = action();
    // With no split action nothing is set up, and the incoming scene keeps its visibility.
    if (!split) return;
    // Hidden until hideOutShowInAction swaps the two scenes at the midpoint.
    _inScene->setVisible(false);
    // For example, a duration of 2 gives one second for the split and one for the reverse.
    addGrid()->runAction(Sequence::createWithTwoActions(
        easeActionWithAction(split),
        Sequence::createWithTwoActions(hideOutShowInAction(),
                                       easeActionWithAction(split->reverse()))));
}

}  // namespace mg
