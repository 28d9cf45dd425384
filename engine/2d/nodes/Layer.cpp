/*
 * Sets up a node sized to the window at init that positions from its corner, and gives it a
 * description with its tag.
 */
#include "engine/2d/nodes/Layer.h"

#include <cstdio>

#include "engine/base/InitAutoreleased.h"
#include "engine/runtime/Director.h"

namespace mg {

Layer::Layer() {
    // With the anchor ignored, getNodeToParentTransform adds the anchor offset back before
    // subtracting it, so the position places the layer's corner while the centre anchor still
    // pivots rotation and scale.
    _ignoreAnchorPointForPosition = true;
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Layer* Layer::create() {
    return initAutoreleased(new Layer(), [](Layer* layer) { return layer->init(); });
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

std::string Layer::getDescription() const {
    char text[48];
    std::snprintf(text, sizeof text, "<Layer | Tag = %d>", _tag);
    return text;
}

}  // namespace mg
