/*
 * Creates the turn-off-tiles transition; when it starts, it runs a TurnOffTiles action over the
 * full duration on the node from addGrid, after passing it through the ease, which returns it
 * unchanged.
 */
#include "engine/2d/transitions/TransitionTurnOffTiles.h"

#include "engine/2d/grids/NodeGrid.h"
#include "engine/actions/TurnOffTiles.h"

namespace mg {

TransitionTurnOffTiles* TransitionTurnOffTiles::create(float duration, Scene* scene) { return make<TransitionTurnOffTiles>(duration, scene); }

ActionInterval* TransitionTurnOffTiles::easeActionWithAction(ActionInterval* action) { return action; }

void TransitionTurnOffTiles::runActions() {
    addGrid()->runAction(easeActionWithAction(TurnOffTiles::create(_duration, tileGrid())));
}

}  // namespace mg
