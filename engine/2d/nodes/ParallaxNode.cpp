/*
 * Keeps each child at its own ratio of the node's absolute position. addChild records a Placement
 * only for a child it has actually parented, and the removal methods drop placements before the
 * children go. placeChildren recomputes every placed child's position when the node moves and
 * again at the start of each visit, so movement of any ancestor is followed as well. The tag and
 * name forms of addChild are refused, so children enter through this class only with a ratio and
 * an offset.
 */
#include "engine/2d/nodes/ParallaxNode.h"

#include <algorithm>

#include "engine/base/InitAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/RefHold.h"

namespace mg {

ParallaxNode* ParallaxNode::create() {
    return initAutoreleased(new ParallaxNode(), [](ParallaxNode* node) { return node->init(); });
}

void ParallaxNode::addChild(Node* child, int z, const Vec2& ratio, const Vec2& offset) {
    if (!child || child->getParent()) {
        log("ParallaxNode::addChild: no child, or one that has a parent");
        return;
    }
    RefHold hold(this), holdChild(child);  // the child's enter handlers may drop either
    Node::addChild(child, z, child->getTag());
    // Node::addChild may refuse the child, or its enter handlers may move it elsewhere, so a
    // placement is recorded only when the child is still this node's afterwards.
    if (child->getParent() != this) return;
    _placements.push_back({child, ratio, offset});
    // Placing at once puts the new child at its parallax spot before the next visit.
    placeChildren();
}

void ParallaxNode::addChild(Node*, int, int) { log("ParallaxNode: use addChild:z:parallaxRatio:positionOffset instead"); }

void ParallaxNode::addChild(Node*, int, const std::string&) {
    log("ParallaxNode: use addChild:z:parallaxRatio:positionOffset instead");
}

void ParallaxNode::removeChild(Node* child, bool cleanup) {
    // A child that is not placed here matches nothing and is simply passed on to
    // Node::removeChild.
    _placements.erase(std::remove_if(_placements.begin(), _placements.end(),
                                     [child](const Placement& p) { return p.child == child; }),
                      _placements.end());
    Node::removeChild(child, cleanup);
}

void ParallaxNode::removeAllChildrenWithCleanup(bool cleanup) {
    _placements.clear();
    Node::removeAllChildrenWithCleanup(cleanup);
}

void ParallaxNode::setPosition(float x, float y) {
    Node::setPosition(x, y);
    placeChildren();
}

void ParallaxNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    placeChildren();
    Node::visit(renderer, parentTransform, parentFlags);
}

void ParallaxNode::placeChildren() {
    Vec2 absolute = getPosition();
    // Adds every ancestor's position: a node at (10, 0) under a parent at (90, 0) has an absolute
    // position of (100, 0).
    for (Node* node = getParent(); node; node = node->getParent()) absolute += node->getPosition();
    // With absolute (100, 0), ratio (0.5, 1) and offset (0, 20), the child sits at (-100 + 50, 0 +
    // 20) = (-50, 20) inside the node, which is 50 to the right of the parent's origin.
    for (const Placement& p : _placements)
        p.child->setPosition(Vec2(-absolute.x + absolute.x * p.ratio.x + p.offset.x,
                                  -absolute.y + absolute.y * p.ratio.y + p.offset.y));
}

}  // namespace mg
