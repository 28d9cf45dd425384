/*
 * Creates clipping nodes and keeps the stencil retained: create stores it before init, setStencil
 * swaps it through replaceRetained, and the destructor releases what is left.
 */
#include "engine/2d/nodes/ClippingNode.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/base/ReplaceRetained.h"

namespace mg {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    return initAutoreleased(new ClippingNode(), [stencil](ClippingNode* node) {
        node->setStencil(stencil);
        return node->init();
    });
}

ClippingNode::~ClippingNode() {
    if (_stencil) _stencil->release();
}

void ClippingNode::setStencil(Node* stencil) {
    replaceRetained(_stencil, stencil);
}

}  // namespace mg
