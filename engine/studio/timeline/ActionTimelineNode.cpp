/*
 * Keeps a retained root node as a child and a retained action timeline, and runs the action on
 * this node when it enters the scene. It also runs a newly set action if the node is already
 * running. Both setters tolerate re-entrant changes made by handlers while the old value is being
 * detached.
 */
#include "engine/studio/timeline/ActionTimelineNode.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/base/ReplaceRetained.h"
#include "engine/studio/timeline/ActionTimeline.h"

namespace mgstudio {
namespace timeline {

ActionTimelineNode* ActionTimelineNode::create(mg::Node* root, ActionTimeline* action) {
    return mg::initAutoreleased(new ActionTimelineNode(),
                                [&](ActionTimelineNode* node) { return node->init(root, action); });
}

ActionTimelineNode::~ActionTimelineNode() {
    MG_SAFE_RELEASE(_root);
    MG_SAFE_RELEASE(_action);
}

bool ActionTimelineNode::init() { return Node::init(); }

bool ActionTimelineNode::init(mg::Node* root, ActionTimeline* action) {
    if (!Node::init()) return false;
    setRoot(root);
    setActionTimeline(action);
    return true;
}

void ActionTimelineNode::setRoot(mg::Node* root) {
    if (root == _root) return;
    // A root that is this node or one of its ancestors would create a cycle in the node tree.
    for (const mg::Node* n = this; n; n = n->getParent())
        MG_ASSERT_RETURN(n != root, "ActionTimelineNode: a node can't hold itself or a parent as its root");
    // The old root's exit handler may drop this node or the new root, or set
    // another root.
    mg::RefHold hold(this);
    // Keeps this node and the new root alive while the old root's removal runs handlers.
    mg::RefHold holdRoot(root);
    mg::Node* old = _root;
    // An old root that was moved under another parent is left where it is.
    if (old && old->getParent() == this) removeChild(old);
    // A handler set a different root during the removal, so that newer call's result stands.
    if (_root != old) return;
    mg::replaceRetained(_root, root);
    // A root that already has a parent is kept but not added, so it is not shown under this node.
    if (_root && !_root->getParent()) addChild(_root);
}

void ActionTimelineNode::setActionTimeline(ActionTimeline* action) {
    if (action == _action) return;
    ActionTimeline* old = _action;
    // Only stops the old action when it runs on this node, not when it runs elsewhere.
    if (old && old->getTarget() == this) stopAction(old);
    _action = action;
    MG_SAFE_RETAIN(_action);
    // Released after stopAction, so the old action is still alive while it is stopped.
    MG_SAFE_RELEASE(old);
    if (_running) runTimeline();
}

void ActionTimelineNode::onEnter() {
    Node::onEnter();
    runTimeline();
}

void ActionTimelineNode::runTimeline() {
    // An action that already has a target is running somewhere, so it is not started a second
    // time.
    if (_action && !_action->getTarget()) runAction(_action);
}

}  // namespace timeline
}  // namespace mgstudio
