/*
 * Creates grid nodes and changes their grid, holding one reference to it that the destructor
 * drops.
 */
#include "engine/2d/grids/NodeGrid.h"

#include "engine/2d/grids/GridBase.h"
#include "engine/base/Macros.h"

namespace mg {

NodeGrid* NodeGrid::create() {
    auto* node = new NodeGrid();
    node->init();
    node->autorelease();
    return node;
}

NodeGrid::~NodeGrid() { MG_SAFE_RELEASE(_nodeGrid); }

void NodeGrid::setGrid(GridBase* grid) {
    // Setting the same grid again changes nothing.
    if (grid == _nodeGrid) return;
    // The new grid is retained before the old one is released.
    MG_SAFE_RETAIN(grid);
    MG_SAFE_RELEASE(_nodeGrid);
    _nodeGrid = grid;
}

}  // namespace mg
