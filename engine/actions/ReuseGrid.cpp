/*
 * Adds a reuse count to a grid node's grid when the action starts, so later grid effects can keep
 * using that grid; clone and reverse both copy the count.
 */
#include "engine/actions/ReuseGrid.h"

#include "engine/2d/grids/GridBase.h"
#include "engine/2d/grids/NodeGrid.h"
#include "engine/base/InitAutoreleased.h"

namespace mg {

ReuseGrid* ReuseGrid::create(int times) {
    return initAutoreleased(new ReuseGrid(), [&](auto* action) { return action->initWithTimes(times); });
}

bool ReuseGrid::initWithTimes(int times) {
    _times = times;
    return true;
}

void ReuseGrid::startWithTarget(Node* target) {
    ActionInstant::startWithTarget(target);
    auto* gridNode = dynamic_cast<NodeGrid*>(target);
    GridBase* grid = gridNode ? gridNode->getGrid() : nullptr;
    // Targets that aren't a NodeGrid, have no grid, or whose grid is inactive are left alone; the
    // count adds to the current one, so 1 plus times 2 gives 3.
    if (grid && grid->isActive()) grid->setReuseGrid(grid->getReuseGrid() + _times);
}

ReuseGrid* ReuseGrid::clone() const { return create(_times); }

ReuseGrid* ReuseGrid::reverse() const { return create(_times); }

}  // namespace mg
