#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/RichElement.h"

namespace mg {
namespace ui {

// A text of a rich text, in a font of a size.
class RichElementText : public RichElement {
public:
    static RichElementText* create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                   const std::string& fontName, float fontSize);
    RichElementText() { _type = Type::TEXT; }
    bool init(int tag, const Color3B& color, uint8_t opacity, const std::string& text, const std::string& fontName,
              float fontSize);
    const std::string& getText() const { return _text; }
    const std::string& getFontName() const { return _fontName; }
    float getFontSize() const { return _fontSize; }

protected:
    std::string _text;
    std::string _fontName;
    float _fontSize = 0.0f;
};

}  // namespace ui
}  // namespace mg
