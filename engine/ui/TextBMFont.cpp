/*
 * Keeps a bitmap-font file name and a string, and sizes the string from the font's line height
 * alone. setFntFile reads the whole file and takes lineHeight from its first "common" line. The
 * size then comes from Text::measure with that height as the font size, so without a usable height
 * both dimensions are zero. Nothing is drawn or retained.
 */
#include "engine/ui/TextBMFont.h"

#include <cstdlib>
#include <sstream>

#include "engine/base/Utf8.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Text.h"

namespace mg {
namespace ui {
namespace {

// The lineHeight of the "common" line of a bitmap font description; 0 when
// there is none.
float lineHeightOf(const std::string& description) {
    std::istringstream lines(description);
    std::string line;
    while (std::getline(lines, line)) {
        // Only lines that begin with "common " count. The first such line decides, even when it
        // has no lineHeight.
        if (line.compare(0, 7, "common ") != 0) continue;
        const size_t at = line.find(" lineHeight=");
        if (at == std::string::npos) return 0.0f;
        // Adding 12 skips the characters of " lineHeight=", and strtof reads the number that
        // follows. For example, "common lineHeight=32 base=26" gives 32.
        const float height = std::strtof(line.c_str() + at + 12, nullptr);
        // Zero, negative, unparsed, NaN and values of 1e6 or more all read as no font.
        return height > 0.0f && height < 1e6f ? height : 0.0f;
    }
    return 0.0f;
}

}  // namespace

TextBMFont* TextBMFont::create() { return static_cast<TextBMFont*>((new TextBMFont())->autorelease()); }

TextBMFont* TextBMFont::create(const std::string& text, const std::string& filename) {
    TextBMFont* label = create();
    label->setFntFile(filename);
    label->setString(text);
    return label;
}

Ref* TextBMFont::createInstance() { return create(); }

TextBMFont::TextBMFont() = default;

void TextBMFont::setFntFile(const std::string& fileName) {
    _fntFile = fileName;
    // An empty name skips the read and leaves a height of 0.
    _lineHeight = fileName.empty() ? 0.0f : lineHeightOf(FileUtils::getInstance()->getStringFromFile(fileName));
    refreshContentSize();
}

void TextBMFont::setString(const std::string& value) {
    _string = value;
    refreshContentSize();
}

long TextBMFont::getStringLength() const { return static_cast<long>(Utf8::length(_string)); }

Size TextBMFont::getVirtualRendererSize() const { return Text::measure(_string, _lineHeight); }

Widget* TextBMFont::createCloneInstance() { return create(); }

void TextBMFont::copySpecialProperties(Widget* model) {
    if (auto* label = dynamic_cast<TextBMFont*>(model)) {
        // The font is set before the string; each setter refreshes the size.
        setFntFile(label->_fntFile);
        setString(label->_string);
    }
}

}  // namespace ui
}  // namespace mg
