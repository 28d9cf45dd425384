/*
 * Implements the director's view of scenes and nodes by forwarding each call to the matching Node
 * or Scene method. asNode and asRef only convert a pointer to a base class. visit draws the
 * running scene and the notification node together in a single visit pass.
 */
#include "engine/2d/nodes/NodeDirectorScenes.h"

#include "engine/2d/nodes/Node.h"
#include "engine/2d/nodes/Scene.h"

namespace mg {

Node* NodeDirectorScenes::asNode(Scene* scene) const { return scene; }

Ref* NodeDirectorScenes::asRef(Node* node) const { return node; }

bool NodeDirectorScenes::isRunning(const Node* node) const { return node->isRunning(); }

void NodeDirectorScenes::onEnter(Node* node) const { node->onEnter(); }

void NodeDirectorScenes::onEnterTransitionDidFinish(Node* node) const { node->onEnterTransitionDidFinish(); }

void NodeDirectorScenes::onExitTransitionDidStart(Node* node) const { node->onExitTransitionDidStart(); }

void NodeDirectorScenes::onExit(Node* node) const { node->onExit(); }

void NodeDirectorScenes::cleanup(Node* node) const { node->cleanup(); }

void NodeDirectorScenes::stepPhysics(Scene* scene, float delta) const { scene->stepPhysics(delta); }

void NodeDirectorScenes::visit(Scene* scene, Node* notificationNode, Renderer* renderer) const {
    // The pass spans both visits, so a node reachable from the scene and from the notification
    // node is drawn only once; if a pass is already open, this one joins it.
    Node::VisitPass pass;
    // Each root is visited with the identity as its parent transform and no dirty flags from
    // above.
    if (scene) scene->visit(renderer, Mat4::IDENTITY, 0);
    if (notificationNode) notificationNode->visit(renderer, Mat4::IDENTITY, 0);
}

void NodeDirectorScenes::markSceneGraphChanged() const { Node::markSceneGraphChanged(); }

}  // namespace mg
