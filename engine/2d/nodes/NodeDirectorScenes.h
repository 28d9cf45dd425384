/*
 * Declares the overrides through which the director reaches nodes and scenes: base-class
 * conversions, the life-cycle calls, physics stepping, the per-frame visit and the scene-graph
 * revision bump.
 */
#pragma once
#include "engine/runtime/DirectorScenes.h"

namespace mg {

// The scenes and nodes as the director sees them.
class NodeDirectorScenes : public DirectorScenes {
public:
    Node* asNode(Scene* scene) const override;
    Ref* asRef(Node* node) const override;
    bool isRunning(const Node* node) const override;
    void onEnter(Node* node) const override;
    void onEnterTransitionDidFinish(Node* node) const override;
    void onExitTransitionDidStart(Node* node) const override;
    void onExit(Node* node) const override;
    void cleanup(Node* node) const override;
    void stepPhysics(Scene* scene, float delta) const override;
    // Either pointer may be null, and a null one is skipped.
    void visit(Scene* scene, Node* notificationNode, Renderer* renderer) const override;
    void markSceneGraphChanged() const override;
};

}  // namespace mg
