/*
 * Builds colour layers: every create path ends in initWithColor, which sizes the layer and stores
 * the colour's RGB as the node colour and its alpha as the node opacity. Sizes default to the
 * window size read from the director at creation. The change methods keep the dimension they are
 * not given.
 */
#include "engine/2d/nodes/LayerColor.h"

#include <cstdio>

#include "engine/base/InitAutoreleased.h"
#include "engine/runtime/Director.h"

namespace mg {

LayerColor* LayerColor::create() {
    return initAutoreleased(new LayerColor(), [](LayerColor* layer) { return layer->init(); });
}

// The window size is read once here, so a later change of window size is not followed.
LayerColor* LayerColor::create(const Color4B& color) {
    const Size size = Director::getInstance()->getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return initAutoreleased(new LayerColor(),
                            [&](LayerColor* layer) { return layer->initWithColor(color, width, height); });
}

bool LayerColor::init() {
    const Size size = Director::getInstance()->getWinSize();
    // Alpha 0 gives transparent black.
    return initWithColor(Color4B(0, 0, 0, 0), size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Layer::init sets the window size, which setContentSize below replaces with the given one.
    Layer::init();
    // Going through setColor and setOpacity lets the values cascade to children that have
    // cascading enabled.
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) { setContentSize(Size(width, _contentSize.height)); }
void LayerColor::changeHeight(float height) { setContentSize(Size(_contentSize.width, height)); }
void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

std::string LayerColor::getDescription() const {
    // 48 bytes hold the fixed text plus an int of up to 11 characters.
    char text[48];
    std::snprintf(text, sizeof text, "<LayerColor | Tag = %d>", _tag);
    return text;
}

}  // namespace mg
