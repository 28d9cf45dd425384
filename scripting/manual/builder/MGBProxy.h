#pragma once
#include "engine/2d/nodes/Layer.h"
#include "engine/builder/MGBReader.h"

namespace mg {

// A layer through which scripts read node graphs and wire their menu items
// to Lua handlers.
class MGBProxy : public Layer {
public:
    static MGBProxy* create();

    // A new autoreleased reader with the shared node library.
    mgbuilder::MGBReader* createMGBReader();
    // The graph's root, read with the proxy as owner when setOwner holds;
    // null for no reader or no name.
    Node* readMGBFromFile(const char* fileName, mgbuilder::MGBReader* reader, bool setOwner);
    // The Lua type of the node's class among the builder's classes, "No
    // Support" for another class; null for no node.
    const char* getNodeTypeName(Node* node);
    // Files the handler on a menu item (tapped); other nodes take none and
    // the handler is released.
    void setCallback(Node* node, int handler, int events);

protected:
    MGBProxy() = default;
    ~MGBProxy() override;
};

}  // namespace mg
