#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/WeakPtr.h"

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
    // The node that holds the component; weak: null once it is destroyed.
    Node* getOwner() const;
    void setOwner(Node* owner);

    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onAdd() {}
    virtual void onRemove() {}

protected:
    Component() = default;

    WeakPtr<Node> _owner;
    std::string _name;
    bool _enabled = true;
};

}  // namespace mg
