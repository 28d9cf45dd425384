#pragma once
#include "engine/2d/nodes/Node.h"
#include "engine/base/WeakPtr.h"

namespace mg {
class GridBase;

// A node whose picture grid effects can deform: it holds the grid.
class NodeGrid : public Node {
public:
    static NodeGrid* create();

    GridBase* getGrid() const { return _nodeGrid; }
    // Retains the new grid and releases the old one.
    void setGrid(GridBase* grid);
    // The node the grid shows; weak: null once it is destroyed.
    Node* getTarget() const { return _gridTarget.get(); }
    void setTarget(Node* target) { _gridTarget = target; }

protected:
    NodeGrid() = default;
    ~NodeGrid() override;

    GridBase* _nodeGrid = nullptr;
    WeakPtr<Node> _gridTarget;
};

}  // namespace mg
