/*
 * Creates gradient layers. The start RGB goes into the node colour, while the end RGB and both
 * alphas sit in the gradient's own fields, and the default vector (0, −1) runs from top to bottom.
 */
#include "engine/2d/nodes/LayerGradient.h"

#include <cstdio>

#include "engine/base/InitAutoreleased.h"

namespace mg {

// Both colours are opaque black.
LayerGradient* LayerGradient::create() { return create(Color4B::BLACK, Color4B::BLACK); }

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    return create(start, end, Vec2(0.0f, -1.0f));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& v) {
    return initAutoreleased(new LayerGradient(),
                            [&](LayerGradient* layer) { return layer->initWithColor(start, end, v); });
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Vec2& v) {
    // LayerColor::init sizes the layer to the window. The node opacity is then set full, and the
    // Color4B alphas go only into _startOpacity and _endOpacity, never into setOpacity.
    LayerColor::init();
    setColor(Color3B(start.r, start.g, start.b));
    setOpacity(255);
    _endColor = Color3B(end.r, end.g, end.b);
    _startOpacity = start.a;
    _endOpacity = end.a;
    _alongVector = v;
    return true;
}

std::string LayerGradient::getDescription() const {
    char text[48];
    std::snprintf(text, sizeof text, "<LayerGradient | Tag = %d>", _tag);
    return text;
}

}  // namespace mg
