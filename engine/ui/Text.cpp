/*
 * Keeps a label's string, font, alignment, area and single effect, and works out its size without
 * drawing anything. The setters that change the measured size (string, font size, font name and
 * area) each call refreshContentSize, and getVirtualRendererSize returns getAutoRenderSize.
 * measure gives each character half the font size in width and each line the font size in height.
 * A press grows the scale by a fixed offset and a release restores the scale saved at that press.
 * A clone copies every setting and sets the string last.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/base/Macros.h"
#include "engine/base/Utf8.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/EnumRange.h"

namespace mg {
namespace ui {
namespace {

// Added to the scale saved at a press, so a text at scale 1.0 shows at 1.1 while pressed.
const float kPressedScaleOffset = 0.1f;

}  // namespace

Text* Text::create() { return static_cast<Text*>((new Text())->autorelease()); }

Text* Text::create(const std::string& textContent, const std::string& fontName, int fontSize) {
    Text* text = create();
    text->setFontName(fontName);
    text->setFontSize(fontSize);
    text->setString(textContent);
    return text;
}

Ref* Text::createInstance() { return create(); }

Text::Text() = default;

Size Text::measure(const std::string& text, float fontSize) {
    // An empty string measures zero by zero rather than as one empty line.
    if (text.empty()) return Size::ZERO;
    size_t lines = 0, widest = 0;
    // The condition is <= so that a trailing line feed counts as one more, empty, line. For
    // example, "ab\n" gives 2 lines with the widest at 2, so at font size 20 the size is 20 by 40.
    for (size_t start = 0; start <= text.size(); ++lines) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // The width counts UTF-8 characters, not bytes.
        widest = std::max(widest, Utf8::length(text.substr(start, end - start)));
        start = end + 1;
    }
    return Size(static_cast<float>(widest) * fontSize / 2.0f, static_cast<float>(lines) * fontSize);
}

void Text::setString(const std::string& text) {
    _text = text;
    refreshContentSize();
}

long Text::getStringLength() const { return static_cast<long>(Utf8::length(_text)); }

void Text::setFontSize(int size) {
    // Negative sizes clamp to 0, which makes every string measure zero by zero.
    _fontSize = std::max(size, 0);
    refreshContentSize();
}

void Text::setFontName(const std::string& name) {
    _fontName = name;
    // The type is TTF only when the name is non-empty and an existing file. The check runs only
    // when the name is set, so a file that appears later needs the name set again.
    _type = !name.empty() && FileUtils::getInstance()->isFileExist(name) ? Type::TTF : Type::SYSTEM;
    refreshContentSize();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    MG_ASSERT_RETURN(inRange(alignment, TextHAlignment::LEFT, TextHAlignment::RIGHT), "Invalid alignment.");
    // No refresh follows, because alignment does not enter the measured size.
    _hAlignment = alignment;
}

void Text::setTextVerticalAlignment(TextVAlignment alignment) {
    MG_ASSERT_RETURN(inRange(alignment, TextVAlignment::TOP, TextVAlignment::BOTTOM), "Invalid alignment.");
    _vAlignment = alignment;
}

void Text::setTextAreaSize(const Size& size) {
    _areaSize = size;
    refreshContentSize();
}

Size Text::getAutoRenderSize() const {
    // Either dimension above zero makes the whole area the size, so an area of 100 by 0 gives a
    // height of 0 however many lines there are.
    if (_areaSize.width > 0.0f || _areaSize.height > 0.0f) return _areaSize;
    return measure(_text, static_cast<float>(_fontSize));
}

void Text::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    _effect = Effect::SHADOW;
    _effectColor = color;
    _shadowOffset = offset;
    _effectSize = blurRadius;
}

void Text::enableOutline(const Color4B& color, int outlineSize) {
    // Outline and glow leave _shadowOffset as it was; only disableEffect clears it.
    _effect = Effect::OUTLINE;
    _effectColor = color;
    _effectSize = outlineSize;
}

void Text::enableGlow(const Color4B& color) {
    _effect = Effect::GLOW;
    _effectColor = color;
    _effectSize = 0;
}

void Text::disableEffect() {
    _effect = Effect::NONE;
    _effectColor = Color4B();
    _shadowOffset = Size::ZERO;
    _effectSize = 0;
}

void Text::onPressStateChangedToNormal() {
    if (_touchScaleChange) setScale(_normalScale);
}

void Text::onPressStateChangedToPressed() {
    if (!_touchScaleChange) return;
    // Because the scale is saved at each press rather than once, a scale set between presses
    // survives the next release.
    _normalScale = getScaleX();
    setScale(_normalScale + kPressedScaleOffset);
}

Widget* Text::createCloneInstance() { return create(); }

void Text::copySpecialProperties(Widget* model) {
    auto* text = dynamic_cast<Text*>(model);
    // A model that is not a Text leaves this one unchanged.
    if (!text) return;
    _fontName = text->_fontName;
    _type = text->_type;
    _fontSize = text->_fontSize;
    _textColor = text->_textColor;
    _hAlignment = text->_hAlignment;
    _vAlignment = text->_vAlignment;
    _areaSize = text->_areaSize;
    _touchScaleChange = text->_touchScaleChange;
    _effect = text->_effect;
    _effectColor = text->_effectColor;
    _shadowOffset = text->_shadowOffset;
    _effectSize = text->_effectSize;
    // The string is set last, so its refresh measures with every copied setting in place;
    // _normalScale is not copied.
    setString(text->_text);
}

}  // namespace ui
}  // namespace mg
