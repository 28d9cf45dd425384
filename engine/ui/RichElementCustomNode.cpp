/*
 * Creates custom-node elements that retain their node, which the destructor releases.
 */
#include "engine/ui/RichElementCustomNode.h"

#include "engine/2d/nodes/Node.h"
#include "engine/base/AutoreleasedIf.h"
#include "engine/base/Macros.h"
#include "engine/base/ReplaceRetained.h"

namespace mg {
namespace ui {

RichElementCustomNode* RichElementCustomNode::create(int tag, const Color3B& color, uint8_t opacity,
                                                     Node* customNode) {
    auto* element = new RichElementCustomNode();
    // This init always answers true.
    return autoreleasedIf(element, element->init(tag, color, opacity, customNode));
}

RichElementCustomNode::~RichElementCustomNode() { MG_SAFE_RELEASE(_customNode); }

bool RichElementCustomNode::init(int tag, const Color3B& color, uint8_t opacity, Node* customNode) {
    RichElement::init(tag, color, opacity);
    // The node is held through replaceRetained, and the release in the destructor balances that
    // hold.
    replaceRetained(_customNode, customNode);
    return true;
}

}  // namespace ui
}  // namespace mg
