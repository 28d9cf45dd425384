/*
 * Creates components, deleting one whose init fails and autoreleasing the rest. The owner is kept
 * through a weak pointer, and update does nothing until a subclass overrides it.
 */
#include "engine/2d/nodes/Component.h"

#include "engine/2d/nodes/Node.h"

namespace mg {

Component* Component::create() {
    auto* component = new Component();
    if (component->init()) {
        component->autorelease();
        return component;
    }
    delete component;
    return nullptr;
}

void Component::update(float) {}

Node* Component::getOwner() const { return _owner.get(); }

void Component::setOwner(Node* owner) { _owner = owner; }

}  // namespace mg
