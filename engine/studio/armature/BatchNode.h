#pragma once
#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"

namespace mgstudio {

// A node that draws the armatures it holds together.
class BatchNode : public mg::Node {
public:
    static BatchNode* create() {
        return mg::initAutoreleased(new BatchNode(), [](BatchNode* node) { return node->init(); });
    }
    bool init() override { return mg::Node::init(); }
};

}  // namespace mgstudio
