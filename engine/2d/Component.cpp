#include "engine/2d/Component.h"

namespace mg {

// An init that fails deletes the component and gives null; otherwise it comes back autoreleased.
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

}  // namespace mg
