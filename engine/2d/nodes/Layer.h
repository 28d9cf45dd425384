#pragma once
#include "engine/2d/nodes/Node.h"

namespace mg {

// A node the size of the window that positions from its corner; the layer
// of a scene's interface, which scripts give input handlers.
class Layer : public Node {
public:
    static Layer* create();
    std::string getDescription() const override;

protected:
    Layer();
    bool init() override;
};

}  // namespace mg
