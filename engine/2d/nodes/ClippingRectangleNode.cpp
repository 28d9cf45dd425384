/*
 * Creates rectangle-clipping nodes: the region is stored before init runs, and the plain create
 * uses a default Rect.
 */
#include "engine/2d/nodes/ClippingRectangleNode.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

ClippingRectangleNode* ClippingRectangleNode::create() { return create(Rect()); }

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
    return initAutoreleased(new ClippingRectangleNode(), [&](ClippingRectangleNode* node) {
        node->_clippingRegion = clippingRegion;
        return node->init();
    });
}

}  // namespace mg
