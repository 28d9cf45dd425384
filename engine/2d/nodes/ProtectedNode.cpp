/*
 * Runs a second child list beside the ordinary children, using the same Node helpers for
 * inserting, detaching, ordering and sorting. Every lifecycle, cleanup, colour, opacity and
 * camera-mask call runs the Node version first and then repeats the call over the protected list.
 * removeChild and reorderChild send a node found in the protected list to the protected forms.
 * visit interleaves the two sorted lists around the node's own draw, and listChildren adds the
 * protected children after the ordinary ones for code that walks the tree.
 */
#include "engine/2d/nodes/ProtectedNode.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"

namespace mg {

ProtectedNode* ProtectedNode::create() {
    return initAutoreleased(new ProtectedNode(), [](ProtectedNode* node) { return node->init(); });
}

ProtectedNode::~ProtectedNode() {
    // Children still pointing at this node are unparented before the list lets go of them, so none
    // is left with a pointer to a destroyed parent; a child that already has another parent is
    // left alone.
    for (Node* child : _protectedChildren)
        if (child->getParent() == this) child->setParent(nullptr);
    unlist(_protectedChildren);
}

void ProtectedNode::listChildren(std::vector<const Node*>& nodes) const {
    Node::listChildren(nodes);
    nodes.insert(nodes.end(), _protectedChildren.begin(), _protectedChildren.end());
}

void ProtectedNode::addProtectedChild(Node* child) {
    MG_ASSERT_RETURN(child != nullptr, "Argument must be non-nil");
    // The z-order defaults to the child's current one, and the next form defaults the tag in the
    // same way.
    addProtectedChild(child, child->getLocalZOrder());
}

void ProtectedNode::addProtectedChild(Node* child, int localZOrder) {
    MG_ASSERT_RETURN(child != nullptr, "Argument must be non-nil");
    addProtectedChild(child, localZOrder, child->getTag());
}

void ProtectedNode::addProtectedChild(Node* child, int localZOrder, int tag) {
    RefHold hold(this);  // the child's enter handlers may drop its last owner
    // Only a successful insert marks the list for sorting before the next visit.
    if (insertChild(_protectedChildren, child, localZOrder, tag, std::string(), true))
        _reorderProtectedChildDirty = true;
}

Node* ProtectedNode::getProtectedChildByTag(int tag) {
    // A lookup by INVALID_TAG is refused and yields null.
    MG_ASSERT_RETURN(tag != INVALID_TAG, "Invalid tag", nullptr);
    for (Node* child : _protectedChildren)
        if (child->getTag() == tag) return child;
    return nullptr;
}

void ProtectedNode::removeProtectedChild(Node* child, bool cleanup) {
    // Only a child that is actually in the protected list is detached; null and strangers are
    // ignored.
    if (child && _protectedChildren.getIndex(child) >= 0) detachChild(_protectedChildren, child, cleanup);
}

void ProtectedNode::removeProtectedChildByTag(int tag, bool cleanup) {
    if (Node* child = getProtectedChildByTag(tag)) removeProtectedChild(child, cleanup);
}

void ProtectedNode::removeAllProtectedChildren() { removeAllProtectedChildrenWithCleanup(true); }

void ProtectedNode::removeAllProtectedChildrenWithCleanup(bool cleanup) { detachAll(_protectedChildren, cleanup); }

void ProtectedNode::reorderProtectedChild(Node* child, int localZOrder) {
    MG_ASSERT_RETURN(child != nullptr, "Child must be non-nil");
    // Sorting is deferred: the flag makes sortAllProtectedChildren re-sort at the next visit.
    _reorderProtectedChildDirty = true;
    setOrder(child, localZOrder);
}

void ProtectedNode::sortAllProtectedChildren() {
    // Several inserts or reorders between visits therefore cost a single sort.
    if (!_reorderProtectedChildDirty) return;
    sortByOrder(_protectedChildren);
    _reorderProtectedChildDirty = false;
}

void ProtectedNode::removeChild(Node* child, bool cleanup) {
    // Membership decides the route, so removeFromParent on a protected child detaches it from the
    // protected list rather than going to Node::removeChild.
    if (child && _protectedChildren.getIndex(child) >= 0)
        removeProtectedChild(child, cleanup);
    else
        Node::removeChild(child, cleanup);
}

void ProtectedNode::reorderChild(Node* child, int localZOrder) {
    if (child && _protectedChildren.getIndex(child) >= 0)
        reorderProtectedChild(child, localZOrder);
    else
        Node::reorderChild(child, localZOrder);
}

void ProtectedNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // An invisible node skips its whole subtree, including its own draw.
    if (!_visible) return;
    VisitPass pass;
    if (!claimVisit()) return;
    if (_usingNormalizedPosition && _parent) setNormalizedPosition(_normalizedPosition);
    const Mat4 transform = parentTransform * getNodeToParentTransform();
    sortAllChildren();
    sortAllProtectedChildren();
    // Below the node: the protected children, then the ordinary ones, with a
    // negative z-order; above it the rest in the same order.
    Vector<Node*> children(_children);
    // Copies are walked, so the loops are not disturbed by children that add or remove siblings
    // during their visit.
    Vector<Node*> protectedChildren(_protectedChildren);
    ssize_t i = 0, j = 0;
    // Both lists are sorted by now, so negative z-orders come first. Example: protected children
    // at -2 and 1 and ordinary children at -1 and 3 are visited as protected -2, ordinary -1, the
    // node's draw, protected 1, ordinary 3.
    for (; j < protectedChildren.size() && protectedChildren.at(j)->getLocalZOrder() < 0; ++j)
        protectedChildren.at(j)->visit(renderer, transform, parentFlags);
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i)
        children.at(i)->visit(renderer, transform, parentFlags);
    draw(renderer, transform, parentFlags);
    for (; j < protectedChildren.size(); ++j) protectedChildren.at(j)->visit(renderer, transform, parentFlags);
    for (; i < children.size(); ++i) children.at(i)->visit(renderer, transform, parentFlags);
}

void ProtectedNode::onEnter() {
    Node::onEnter();
    // Protected children enter after the node and its ordinary children.
    enterListed(_protectedChildren);
}

void ProtectedNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    finishEnterListed(_protectedChildren);
}

void ProtectedNode::onExit() {
    Node::onExit();
    exitAll(_protectedChildren);
}

void ProtectedNode::onExitTransitionDidStart() {
    Node::onExitTransitionDidStart();
    startExitListed(_protectedChildren);
}

void ProtectedNode::cleanup() {
    RefHold hold(this);  // stopping the actions may drop the last reference
    Node::cleanup();
    // Protected children are cleaned up after the node's own cleanup.
    cleanupListed(_protectedChildren);
}

void ProtectedNode::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    // Only with cascading on do protected children take the node's displayed opacity as their
    // parent's.
    if (_cascadeOpacityEnabled)
        for (Node* child : _protectedChildren) child->updateDisplayedOpacity(_displayedOpacity);
}

void ProtectedNode::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    if (_cascadeColorEnabled)
        for (Node* child : _protectedChildren) child->updateDisplayedColor(_displayedColor);
}

void ProtectedNode::disableCascadeColor() {
    Node::disableCascadeColor();
    // With cascading off, protected children are recomputed against white, so the node's colour no
    // longer tints them.
    for (Node* child : _protectedChildren) child->updateDisplayedColor(Color3B::WHITE);
}

void ProtectedNode::disableCascadeOpacity() {
    Node::disableCascadeOpacity();
    // 255 is full opacity, so the node's opacity no longer fades them.
    for (Node* child : _protectedChildren) child->updateDisplayedOpacity(255);
}

void ProtectedNode::setCameraMask(unsigned short mask, bool applyChildren) {
    Node::setCameraMask(mask, applyChildren);
    // The mask reaches protected children only when applyChildren is set, just as it does for
    // ordinary children.
    if (applyChildren)
        for (Node* child : _protectedChildren) child->setCameraMask(mask, applyChildren);
}

}  // namespace mg
