#pragma once
#include <string>

#include "engine/base/Ref.h"

namespace mg {
class Node;

// A named piece of behaviour that a node owns; the node updates it every
// frame while it is enabled.
class Component : public Ref {
public:
    static Component* create();

    virtual bool init() { return true; }
    virtual void update(float delta);
    virtual bool isEnabled() const { return _enabled; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }

    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    Node* getOwner() const { return _owner; }
    void setOwner(Node* owner) { _owner = owner; }

    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onAdd() {}
    virtual void onRemove() {}

protected:
    Component() = default;

    Node* _owner = nullptr;
    std::string _name;
    bool _enabled = true;
};

}  // namespace mg
