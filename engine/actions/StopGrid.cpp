/*
 * An instant action that, when started on a NodeGrid whose grid is active, sets that grid
 * inactive; clone and reverse both give a fresh one.
 */
#include "engine/actions/StopGrid.h"

#include "engine/2d/grids/GridBase.h"
#include "engine/2d/grids/NodeGrid.h"

namespace mg {

StopGrid* StopGrid::create() { return autoreleasedIf(new StopGrid(), true); }

void StopGrid::startWithTarget(Node* target) {
    ActionInstant::startWithTarget(target);
    // A target that isn't a NodeGrid, or has no grid, leaves the start as a no-op.
    auto* gridNode = dynamic_cast<NodeGrid*>(target);
    GridBase* grid = gridNode ? gridNode->getGrid() : nullptr;
    if (grid && grid->isActive()) grid->setActive(false);
}

StopGrid* StopGrid::clone() const { return create(); }

StopGrid* StopGrid::reverse() const { return create(); }

}  // namespace mg
