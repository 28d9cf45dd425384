/*
 * Stores the tag, colour and opacity that all elements share; init always succeeds.
 */
#include "engine/ui/RichElement.h"

namespace mg {
namespace ui {

bool RichElement::init(int tag, const Color3B& color, uint8_t opacity) {
    _tag = tag;
    _color = color;
    _opacity = opacity;
    return true;
}

}  // namespace ui
}  // namespace mg
