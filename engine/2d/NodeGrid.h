#pragma once
#include "engine/2d/Node.h"

namespace mg {
class GridBase;

// A node whose picture grid effects can deform: it holds the grid.
class NodeGrid : public Node {
public:
    static NodeGrid* create();

    GridBase* getGrid() const { return _nodeGrid; }
    // Retains the new grid and releases the old one.
    void setGrid(GridBase* grid);

protected:
    NodeGrid() = default;
    ~NodeGrid() override;

    GridBase* _nodeGrid = nullptr;
};

}  // namespace mg
