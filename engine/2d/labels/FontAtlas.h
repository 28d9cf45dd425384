#pragma once
#include <string>

#include "engine/base/Ref.h"

namespace mg {

// The glyphs a label draws with: here the font's name and line height.
class FontAtlas : public Ref {
public:
    FontAtlas(std::string fontName, float lineHeight) : _fontName(std::move(fontName)), _lineHeight(lineHeight) {}
    const std::string& getFontName() const { return _fontName; }
    float getLineHeight() const { return _lineHeight; }

private:
    std::string _fontName;
    float _lineHeight;
};

}  // namespace mg
