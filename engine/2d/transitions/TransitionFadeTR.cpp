/*
 * Runs a tile fade: a grid is added, and actionWithSize builds the tile action for tileGrid's
 * size. That action passes through easeActionWithAction and runs on the grid, and subclasses
 * change only the tile action.
 */
#include "engine/2d/transitions/TransitionFadeTR.h"

#include "engine/2d/grids/NodeGrid.h"
#include "engine/actions/FadeOutTRTiles.h"

namespace mg {

TransitionFadeTR* TransitionFadeTR::create(float duration, Scene* scene) { return make<TransitionFadeTR>(duration, scene); }

ActionInterval* TransitionFadeTR::actionWithSize(const Size& size) { return FadeOutTRTiles::create(_duration, size); }

// There is no easing here, so the tiles fade at an even pace.
ActionInterval* TransitionFadeTR::easeActionWithAction(ActionInterval* action) { return action; }

void TransitionFadeTR::runActions() { addGrid()->runAction(easeActionWithAction(actionWithSize(tileGrid()))); }

}  // namespace mg
