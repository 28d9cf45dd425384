/*
 * Builds a page-turn transition. A grid node in front of both scenes runs a 3D page turn over the
 * whole duration, sized by tileGrid, and plays it in reverse when the transition was created
 * backwards.
 */
#include "engine/2d/transitions/TransitionPageTurn.h"

#include "engine/2d/grids/NodeGrid.h"
#include "engine/actions/PageTurn3D.h"
#include "engine/actions/ReverseTime.h"
#include "engine/base/RefHold.h"

namespace mg {

TransitionPageTurn* TransitionPageTurn::create(float duration, Scene* scene, bool backwards) {
    return initAutoreleased(new TransitionPageTurn(), [&](TransitionPageTurn* transition) {
        return transition->initWithDuration(duration, scene, backwards);
    });
}

bool TransitionPageTurn::initWithDuration(float duration, Scene* scene, bool backwards) {
    RefHold hold(this);  // an old scene may be this transition's last owner
    if (!TransitionScene::initWithDuration(duration, scene)) return false;
    // Stored only after the base init succeeds, so a refused init leaves the previous direction in
    // place.
    _back = backwards;
    return true;
}

ActionInterval* TransitionPageTurn::actionWithSize(const Size& size) {
    ActionInterval* turn = PageTurn3D::create(_duration, size);
    // If PageTurn3D::create returns null, the null is passed on unwrapped rather than given to
    // ReverseTime.
    return _back && turn ? ReverseTime::create(turn) : turn;
}

// For example, a 16:9 window gives round(12 × 1.78) = 21 columns and 12 rows.
void TransitionPageTurn::runActions() { addGrid()->runAction(actionWithSize(tileGrid())); }

}  // namespace mg
