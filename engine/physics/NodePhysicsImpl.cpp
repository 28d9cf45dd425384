#include "engine/physics/NodePhysicsImpl.h"

#include "engine/2d/nodes/Node.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace mg {

NodePhysicsImpl* NodePhysicsImpl::getInstance() {
    static NodePhysicsImpl physics;
    return &physics;
}

void NodePhysicsImpl::retainBody(PhysicsBody* body) {
    body->retain();  // first: the node that lets it go may hold the last reference
    if (Node* owner = body->getNode()) owner->setPhysicsBody(nullptr);
}

void NodePhysicsImpl::releaseBody(PhysicsBody* body) {
    body->setNode(nullptr);  // first: handlers of the contacts its leaving ends see it without its node
    body->removeFromWorld();
    body->release();
}

void NodePhysicsImpl::attachBody(PhysicsBody* body, Node* node) {
    body->setNode(node);
    body->followNode();
}

void NodePhysicsImpl::followNode(PhysicsBody* body) { body->followNode(); }

void NodePhysicsImpl::addBody(PhysicsWorld* world, PhysicsBody* body) { world->addBody(body); }

void NodePhysicsImpl::removeFromWorld(PhysicsBody* body) { body->removeFromWorld(); }

PhysicsWorld* NodePhysicsImpl::createWorld(Scene& scene) { return new PhysicsWorld(scene); }

void NodePhysicsImpl::updateWorld(PhysicsWorld* world, float delta) { world->update(delta); }

void NodePhysicsImpl::deleteWorld(PhysicsWorld* world) { delete world; }

}  // namespace mg
