#pragma once
#include <utility>
#include <vector>

namespace mg {
class Node;
class Ref;

// What the event dispatcher and events take from the scene graph, whose
// nodes live in a layer above (the node layer provides it through
// Provided<SceneGraph>). Nodes are only named here, never reached into.
class SceneGraph {
public:
    // Rises whenever a node is added, removed or reordered, or the running
    // scene changes.
    virtual unsigned long revision() const = 0;
    virtual bool isRunning(const Node* node) const = 0;
    // The node as the reference-counted object it is (for weak pointers).
    virtual Ref* asRef(Node* node) const = 0;
    // Appends the node's children to children.
    virtual void appendChildren(const Node* node, std::vector<Node*>& children) const = 0;
    // Fills rank with the running scene's nodes, each with its place in
    // drawing order (0 drawn first), sorted by node.
    virtual void rankInDrawingOrder(std::vector<std::pair<const Node*, int>>& rank) = 0;

protected:
    ~SceneGraph() = default;
};

}  // namespace mg
