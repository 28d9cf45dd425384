#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/2d/nodes/Node.h"

namespace mgbuilder {

// The node classes a node graph may name, each with the function that makes
// a node of it: "Node", "Layer", "LayerColor", "LayerGradient", "Sprite",
// "Label", "Menu", "MenuItemImage", "MenuItemFont" and any registered later.
class NodeLoaderLibrary : public mg::Ref {
public:
    using Maker = std::function<mg::Node*()>;

    // The shared library, with the classes above.
    static NodeLoaderLibrary* getInstance();

    void registerNodeLoader(const std::string& className, const Maker& maker) { _makers[className] = maker; }
    // A new autoreleased node of the class; null for a class not registered.
    mg::Node* createNode(const std::string& className) const;

private:
    NodeLoaderLibrary();
    std::map<std::string, Maker> _makers;
};

}  // namespace mgbuilder

namespace mg {
using mgbuilder::NodeLoaderLibrary;  // Lua names it mg.NodeLoaderLibrary
}
