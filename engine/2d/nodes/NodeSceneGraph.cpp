/*
 * Gives other code a view of the scene graph: Node's revision counter, a node's running state, its
 * children, and a ranking of the running scene's nodes in drawing order. The ranking walks the
 * tree depth first, in the order that visits use, then sorts by global z order. The two member
 * buffers are reused from call to call.
 */
#include "engine/2d/nodes/NodeSceneGraph.h"

#include <algorithm>

#include "engine/2d/nodes/Node.h"
#include "engine/2d/nodes/Scene.h"
#include "engine/base/StableSortInPlace.h"
#include "engine/runtime/Director.h"

namespace mg {

unsigned long NodeSceneGraph::revision() const { return Node::sceneGraphRevision(); }

bool NodeSceneGraph::isRunning(const Node* node) const { return node->isRunning(); }

Ref* NodeSceneGraph::asRef(Node* node) const { return node; }

void NodeSceneGraph::appendChildren(const Node* node, std::vector<Node*>& children) const {
    // Appends to what the vector already holds, in list order, without sorting.
    children.insert(children.end(), node->getChildren().begin(), node->getChildren().end());
}

// By global z order, then in the order of a visit (children below 0 first,
// the node, the other children).
void NodeSceneGraph::rankInDrawingOrder(std::vector<std::pair<const Node*, int>>& rank) {
    _visited.clear();
    _childStack.clear();
    auto byLocalOrder = [](Node* a, Node* b) {
        if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    };
    // Each level's sorted children sit at the end of _childStack while it is visited.
    auto visit = [&](auto& self, Node* node) -> void {
        const size_t begin = _childStack.size();
        _childStack.insert(_childStack.end(), node->getChildren().begin(), node->getChildren().end());
        // Only this level's slice is sorted, and the stable sort keeps list order for equal keys.
        // Indices are used instead of iterators because deeper calls append and can reallocate.
        stableSortInPlace(_childStack.begin() + begin, _childStack.end(), byLocalOrder);
        const size_t end = _childStack.size();
        size_t i = begin;
        // Children with z below 0 come before the node and the rest come after. For example, with
        // children at z -1, 0 and 2 the order is -1, the node, 0, 2.
        for (; i < end && _childStack[i]->getLocalZOrder() < 0; ++i) self(self, _childStack[i]);
        _visited.push_back(node);
        for (; i < end; ++i) self(self, _childStack[i]);
        _childStack.resize(begin);
    };
    // With no running scene, rank comes out empty.
    if (Scene* scene = Director::getInstance()->getRunningScene()) visit(visit, scene);
    // Stability keeps the visit order among nodes that share a global z order.
    stableSortInPlace(_visited.begin(), _visited.end(),
                      [](Node* a, Node* b) { return a->getGlobalZOrder() < b->getGlobalZOrder(); });
    rank.clear();
    for (size_t i = 0; i < _visited.size(); ++i) rank.emplace_back(_visited[i], static_cast<int>(i));
    // The pairs end up ordered by node pointer, which allows a node's position to be looked up by
    // pointer.
    std::sort(rank.begin(), rank.end());
}

}  // namespace mg
