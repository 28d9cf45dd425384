#include "engine/actions/ReuseGrid.h"

#include "engine/2d/GridBase.h"
#include "engine/2d/NodeGrid.h"

namespace mg {

ReuseGrid* ReuseGrid::create(int times) {
    auto* action = new ReuseGrid();
    action->autorelease();  // released also when init raises a script error
    return action->initWithTimes(times) ? action : nullptr;
}

bool ReuseGrid::initWithTimes(int times) {
    _times = times;
    return true;
}

void ReuseGrid::startWithTarget(Node* target) {
    ActionInstant::startWithTarget(target);
    auto* gridNode = dynamic_cast<NodeGrid*>(target);
    GridBase* grid = gridNode ? gridNode->getGrid() : nullptr;
    if (grid && grid->isActive()) grid->setReuseGrid(grid->getReuseGrid() + _times);
}

ReuseGrid* ReuseGrid::clone() const { return create(_times); }

ReuseGrid* ReuseGrid::reverse() const { return create(_times); }

}  // namespace mg
