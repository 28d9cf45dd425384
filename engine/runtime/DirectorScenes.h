#pragma once

namespace mg {
class Node;
class Ref;
class Renderer;
class Scene;

// What the director takes from scenes and nodes, whose classes live in a
// layer above (the node layer provides it through Provided<DirectorScenes>).
// Scenes and nodes are only named here, never reached into.
class DirectorScenes {
public:
    virtual Node* asNode(Scene* scene) const = 0;
    // The node as the reference-counted object it is.
    virtual Ref* asRef(Node* node) const = 0;
    virtual bool isRunning(const Node* node) const = 0;
    virtual void onEnter(Node* node) const = 0;
    virtual void onEnterTransitionDidFinish(Node* node) const = 0;
    virtual void onExitTransitionDidStart(Node* node) const = 0;
    virtual void onExit(Node* node) const = 0;
    virtual void cleanup(Node* node) const = 0;
    virtual void stepPhysics(Scene* scene, float delta) const = 0;
    // Visits the scene, then the notification node (either may be null), in
    // one visit pass: they may share nodes.
    virtual void visit(Scene* scene, Node* notificationNode, Renderer* renderer) const = 0;
    // Tells the scene graph's observers that the running scene changed.
    virtual void markSceneGraphChanged() const = 0;

protected:
    ~DirectorScenes() = default;
};

}  // namespace mg
