#pragma once
#include <utility>
#include <vector>

#include "engine/runtime/SceneGraph.h"

namespace mg {

// The scene graph of nodes as the event dispatcher and events see it; the
// nodes rank the running scene (the director's) in drawing order.
class NodeSceneGraph : public SceneGraph {
public:
    unsigned long revision() const override;
    bool isRunning(const Node* node) const override;
    Ref* asRef(Node* node) const override;
    void appendChildren(const Node* node, std::vector<Node*>& children) const override;
    void rankInDrawingOrder(std::vector<std::pair<const Node*, int>>& rank) override;

private:
    // Kept between rankings, so that ranking allocates nothing once they have grown.
    std::vector<Node*> _visited, _childStack;
};

}  // namespace mg
