#pragma once

namespace mg {
class Node;
class PhysicsBody;
class PhysicsWorld;
class Scene;

// What nodes and scenes need of physics, which sits above them: a node holds
// its body, moves it along and takes it in and out of its scene's world; a
// physics scene owns its world and steps it on its frames. The physics layer
// provides it through Provided<NodePhysics>, so wherever a body exists it is
// there; without physics linked in, a scene gets no world.
class NodePhysics {
public:
    // A node takes a reference to the body; the node that held it lets it go.
    virtual void retainBody(PhysicsBody* body) = 0;
    // The body leaves its world and its node, and the node's reference goes.
    virtual void releaseBody(PhysicsBody* body) = 0;
    // The body is node's now and takes its place.
    virtual void attachBody(PhysicsBody* body, Node* node) = 0;
    // Places the body where its node is, after the node moved.
    virtual void followNode(PhysicsBody* body) = 0;
    virtual void addBody(PhysicsWorld* world, PhysicsBody* body) = 0;
    virtual void removeFromWorld(PhysicsBody* body) = 0;

    // A physics scene's world: made for it, stepped on its frames, deleted with it.
    virtual PhysicsWorld* createWorld(Scene& scene) = 0;
    virtual void updateWorld(PhysicsWorld* world, float delta) = 0;
    virtual void deleteWorld(PhysicsWorld* world) = 0;

protected:
    ~NodePhysics() = default;
};

}  // namespace mg
