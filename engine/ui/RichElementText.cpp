/*
 * Creates text elements, keeping their font size within range.
 */
#include "engine/ui/RichElementText.h"

#include "engine/base/AutoreleasedIf.h"

namespace mg {
namespace ui {

RichElementText* RichElementText::create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                         const std::string& fontName, float fontSize) {
    auto* element = new RichElementText();
    return autoreleasedIf(element, element->init(tag, color, opacity, text, fontName, fontSize));
}

bool RichElementText::init(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                           const std::string& fontName, float fontSize) {
    RichElement::init(tag, color, opacity);
    _text = text;
    _fontName = fontName;
    // A size must be above 0 and below a million, otherwise it becomes 0; NaN fails both tests.
    // For example, 24 stays 24, while -3 and 2e6 become 0.
    _fontSize = fontSize > 0.0f && fontSize < 1e6f ? fontSize : 0.0f;
    return true;
}

}  // namespace ui
}  // namespace mg
