#pragma once
#include <string>
#include <unordered_map>

namespace mg {

// What a label needs of a bitmap font description (".fnt" text): the line
// height of its "common" line, the image of its first "page" and the advance
// of each "char" by character code.
class BMFontConfiguration {
public:
    // False for a text with no "common" line or no line height.
    bool parse(const std::string& description);

    float getLineHeight() const { return _lineHeight; }
    const std::string& getAtlasName() const { return _atlasName; }
    // The character's advance; a character the font lacks advances by 0.
    float advanceOf(char32_t code) const;
    size_t getCharacterCount() const { return _advances.size(); }

private:
    float _lineHeight = 0.0f;
    std::string _atlasName;
    std::unordered_map<char32_t, float> _advances;
};

}  // namespace mg
