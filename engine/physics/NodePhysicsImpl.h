#pragma once
#include "engine/2d/nodes/NodePhysics.h"

namespace mg {

// How nodes hold their bodies and scenes their worlds; PhysicsBody.cpp
// provides it to the node layer as Provided<NodePhysics>.
class NodePhysicsImpl final : public NodePhysics {
public:
    static NodePhysicsImpl* getInstance();

    void retainBody(PhysicsBody* body) override;
    void releaseBody(PhysicsBody* body) override;
    void attachBody(PhysicsBody* body, Node* node) override;
    void followNode(PhysicsBody* body) override;
    void addBody(PhysicsWorld* world, PhysicsBody* body) override;
    void removeFromWorld(PhysicsBody* body) override;

    PhysicsWorld* createWorld(Scene& scene) override;
    void updateWorld(PhysicsWorld* world, float delta) override;
    void deleteWorld(PhysicsWorld* world) override;
};

}  // namespace mg
