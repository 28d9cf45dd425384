/*
 * Lays text out without rasterising it. setString decodes UTF-8 into code points, and each setter
 * that changes fonts or geometry calls updateContent. updateContent gives every code point an x, a
 * width and a line from the current font kind's metrics, then sets the content size. Font setters
 * build a FontAtlas and hand it to useFont, which swaps the retained atlas and lays the text out
 * again. getLetter creates child sprites on demand from that layout, and each new layout drops
 * them.
 */
#include "engine/2d/labels/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/2d/labels/FontAtlas.h"
#include "engine/2d/nodes/Sprite.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/RefHold.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/runtime/Director.h"

namespace mg {
namespace {

// The code points of a UTF-8 text; a byte that starts no character stands
// for itself.
std::u32string decode(const std::string& text) {
    // Each code point takes at least one byte, so the text's byte count bounds the result.
    std::u32string codes;
    codes.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the number of continuation bytes: 0xF0–0xF7 gives 3, 0xE0 and up
        // gives 2, 0xC0 and up gives 1, anything else stands alone.
        const int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t code = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
        size_t k = 1;
        // Each continuation byte adds six bits. For "é" (0xC3 0xA9) the value is (0x03 << 6) |
        // 0x29 = 0xE9.
        for (; k <= static_cast<size_t>(extra) && i + k < text.size(); ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) break;
            code = (code << 6) | (next & 0x3F);
        }
        // If the sequence is cut short by the end of the text or by a byte that is not a
        // continuation, only the lead byte is taken, as itself. The following bytes are then
        // decoded on their own.
        if (k != static_cast<size_t>(extra) + 1) {
            code = c;
            k = 1;
        }
        codes.push_back(code);
        i += k;
    }
    return codes;
}

// Only space and tab are places where wrapping may break a line.
bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

}  // namespace

Label::Label() { _anchorPoint = Vec2(0.5f, 0.5f); }

// Releases the atlas retained in useFont and each sprite retained in getLetter.
Label::~Label() {
    if (_fontAtlas) _fontAtlas->release();
    for (Sprite* sprite : _letterSprites)
        if (sprite) sprite->release();
}

Label* Label::create() {
    return initAutoreleased(new Label(), [](Label* label) {
        // Layout runs at once, so even an empty label starts with a content size.
        label->updateContent();
        return true;
    });
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    // The font fields are set without a layout because withText's setString lays the text out.
    label->_systemFont = font;
    label->_systemFontSize = fontSize;
    return label->withText(text, dimensions, hAlignment, vAlignment);
}

Label* Label::createWithBMFont(const std::string& bmfontPath, const std::string& text, TextHAlignment hAlignment,
                               int maxLineWidth, const Vec2& imageOffset) {
    Label* label = create();
    // A file that is missing or does not parse leaves nothing to return.
    if (!label->setBMFontFilePath(bmfontPath, imageOffset)) return nullptr;
    label->_hAlignment = hAlignment;
    label->_maxLineWidth = static_cast<float>(maxLineWidth);
    label->setString(text);
    return label;
}

Label* Label::createWithTTF(const TTFConfig& ttfConfig, const std::string& text, TextHAlignment hAlignment,
                            int maxLineWidth) {
    Label* label = create();
    if (!label->setTTFConfig(ttfConfig)) return nullptr;
    label->_hAlignment = hAlignment;
    label->_maxLineWidth = static_cast<float>(maxLineWidth);
    label->setString(text);
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    // The size truncates to an int, so a size below 1 becomes 0 and setTTFConfig rejects it.
    if (!label->setTTFConfig(TTFConfig(fontFilePath.c_str(), static_cast<int>(fontSize)))) return nullptr;
    return label->withText(text, dimensions, hAlignment, vAlignment);
}

Label* Label::withText(const std::string& text, const Size& dimensions, TextHAlignment hAlignment,
                       TextVAlignment vAlignment) {
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    _labelWidth = dimensions.width;
    _labelHeight = dimensions.height;
    setString(text);
    return this;
}

Label* Label::createWithCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap) {
    Label* label = create();
    return label->setCharMap(texture, itemWidth, itemHeight, startCharMap) ? label : nullptr;
}

Label* Label::createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap) {
    Label* label = create();
    return label->setCharMap(charMapFile, itemWidth, itemHeight, startCharMap) ? label : nullptr;
}

Label* Label::createWithCharMap(const std::string& plistFile) {
    Label* label = create();
    return label->setCharMap(plistFile) ? label : nullptr;
}

void Label::useFont(FontKind kind, FontAtlas* atlas) {
    // The new atlas is retained before the old one is released, so passing the current atlas again
    // never drops it to nothing in between.
    if (atlas) atlas->retain();
    if (_fontAtlas) _fontAtlas->release();
    _fontAtlas = atlas;
    _fontKind = kind;
    // The font kind decides advances and line height, so the text is laid out again.
    updateContent();
}

bool Label::setTTFConfig(const TTFConfig& ttfConfig) {
    // A missing file or a non-positive size is rejected before any state changes.
    if (!FileUtils::getInstance()->isFileExist(ttfConfig.fontFilePath) || ttfConfig.fontSize <= 0) return false;
    _customGlyphs = ttfConfig.customGlyphs ? ttfConfig.customGlyphs : "";
    _ttfConfig = ttfConfig;
    // This must follow the assignment above, which copied the caller's pointer. After it, the
    // config points at the label's own copy, with an empty text standing in for null.
    _ttfConfig.customGlyphs = _customGlyphs.c_str();
    auto* atlas = new FontAtlas(ttfConfig.fontFilePath, static_cast<float>(ttfConfig.fontSize));
    useFont(FontKind::TTF, atlas);
    // useFont took its own retain, so this gives up the reference taken with new.
    atlas->release();
    return true;
}

bool Label::setBMFontFilePath(const std::string& bmfontFilePath, const Vec2& /*imageOffset*/) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(bmfontFilePath)) return false;
    BMFontConfiguration font;
    // The description is parsed into a local first, so a failed parse keeps the current font.
    if (!font.parse(files->getStringFromFile(bmfontFilePath))) return false;
    _bmFont = std::move(font);
    _bmFontPath = bmfontFilePath;
    auto* atlas = new FontAtlas(bmfontFilePath, _bmFont.getLineHeight());
    useFont(FontKind::BMFONT, atlas);
    atlas->release();
    return true;
}

bool Label::setCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap) {
    // A null texture or a non-positive cell size is rejected before any state changes.
    if (!texture || itemWidth <= 0 || itemHeight <= 0) return false;
    setTexture(texture);
    _mapItemWidth = itemWidth;
    _mapItemHeight = itemHeight;
    _mapStartChar = startCharMap;
    auto* atlas = new FontAtlas("", static_cast<float>(itemHeight));
    useFont(FontKind::CHARMAP, atlas);
    atlas->release();
    return true;
}

bool Label::setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(charMapFile);
    // A file the texture cache cannot load comes back null and fails the check in the overload it
    // calls.
    return setCharMap(texture, itemWidth, itemHeight, startCharMap);
}

// A property list with "textureFilename" (beside the list), "itemWidth",
// "itemHeight" and "firstChar".
bool Label::setCharMap(const std::string& plistFile) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(plistFile);
    if (path.empty()) return false;
    const ValueMap dict = files->getValueMapFromFile(path);
    const auto value = [&](const char* key) {
        const auto it = dict.find(key);
        return it == dict.end() ? Value() : it->second;
    };
    // The image is looked up beside the list: "fonts/digits.plist" with "digits.png" gives
    // "fonts/digits.png". With no '/', npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    const std::string image = value("textureFilename").asString();
    if (image.empty()) return false;
    return setCharMap(folder + image, value("itemWidth").asInt(), value("itemHeight").asInt(),
                      value("firstChar").asInt());
}

void Label::setSystemFontName(const std::string& systemFont) {
    _systemFont = systemFont;
    // Other font kinds never read these fields, so they need no new layout.
    if (_fontKind == FontKind::SYSTEM) updateContent();
}

void Label::setSystemFontSize(float fontSize) {
    _systemFontSize = fontSize;
    if (_fontKind == FontKind::SYSTEM) updateContent();
}

void Label::setString(const std::string& text) {
    // Unchanged text that is already laid out is skipped. An empty text has no letters, so setting
    // "" always lays the text out again.
    if (text == _text && !_letters.empty()) return;
    _text = text;
    _codes = decode(text);
    updateContent();
}

// Counts code points, not bytes, so "é" counts as 1.
int Label::getStringLength() const { return static_cast<int>(_codes.size()); }

// Only records the shadow; no new layout runs.
void Label::enableShadow(const Color4B& shadowColor, const Size& offset, int blurRadius) {
    _shadowEnabled = true;
    _shadowColor = shadowColor;
    _shadowOffset = offset;
    _shadowBlurRadius = blurRadius;
    _currLabelEffect = LabelEffect::SHADOW;
}

void Label::enableOutline(const Color4B& outlineColor, int outlineSize) {
    _effectColor = outlineColor;
    _outlineSize = outlineSize;
    _currLabelEffect = LabelEffect::OUTLINE;
    updateContent();
}

void Label::enableGlow(const Color4B& glowColor) {
    _effectColor = glowColor;
    _currLabelEffect = LabelEffect::GLOW;
}

// The effect colour is left as it was.
void Label::disableEffect() {
    _shadowEnabled = false;
    _outlineSize = 0;
    _currLabelEffect = LabelEffect::NORMAL;
    updateContent();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    updateContent();
}

void Label::setDimensions(float width, float height) {
    // Negative sizes clamp to 0, which leaves that side to the text.
    _labelWidth = std::max(0.0f, width);
    _labelHeight = std::max(0.0f, height);
    updateContent();
}

void Label::setMaxLineWidth(float maxLineWidth) {
    _maxLineWidth = std::max(0.0f, maxLineWidth);
    updateContent();
}

void Label::setLineHeight(float height) {
    _lineHeight = std::max(0.0f, height);
    updateContent();
}

// A line height of 0 defers to the font's own, via fontLineHeight.
float Label::getLineHeight() const { return _lineHeight > 0.0f ? _lineHeight : fontLineHeight(); }

void Label::setAdditionalKerning(float space) {
    _additionalKerning = space;
    updateContent();
}

void Label::setLineBreakWithoutSpace(bool breakWithoutSpace) {
    _lineBreakWithoutSpace = breakWithoutSpace;
    updateContent();
}

float Label::fontLineHeight() const {
    switch (_fontKind) {
        // The outline pads both the top and the bottom, and a negative outline counts as none.
        // Size 20 with outline 3 gives 26.
        case FontKind::TTF: return static_cast<float>(_ttfConfig.fontSize + 2 * std::max(0, _ttfConfig.outlineSize));
        case FontKind::BMFONT: return _bmFont.getLineHeight();
        case FontKind::CHARMAP: return static_cast<float>(_mapItemHeight);
        case FontKind::SYSTEM: break;
    }
    return _systemFontSize;
}

float Label::advanceOf(char32_t code) const {
    switch (_fontKind) {
        // Every character gets half the font size, so size 20 advances 10 per character.
        case FontKind::TTF: return _ttfConfig.fontSize / 2.0f;
        case FontKind::BMFONT: return _bmFont.advanceOf(code);
        case FontKind::CHARMAP: return static_cast<float>(_mapItemWidth);
        case FontKind::SYSTEM: break;
    }
    return _systemFontSize / 2.0f;
}

// Places each character on its line: lines end at "\n" and, with a width,
// where the next character would pass it, between words unless breaking
// without spaces (a word wider than the line breaks anywhere).
void Label::updateContent() {
    // The letters' handlers (a script may give a letter some) may drop the
    // label's last owner, or set its text again, while they leave.
    RefHold hold(this);
    // Old letter sprites sit at the old positions, so they go before the new layout.
    dropLetters();
    _letters.clear();
    _letters.reserve(_codes.size());
    // A set label width takes precedence over the maximum line width when wrapping.
    const float wrap = _labelWidth > 0.0f ? _labelWidth : _maxLineWidth;
    int line = 0;
    float x = 0.0f, widest = 0.0f;
    size_t lineStart = 0, breakAt = 0;  // breakAt: first letter after the last space of the line, 0 for none
    for (size_t i = 0; i < _codes.size(); ++i) {
        const char32_t code = _codes[i];
        if (code == U'\n') {
            // A line break keeps a zero-width letter at the line's end, so letter indices stay one
            // per code point.
            _letters.push_back({code, x, 0.0f, line});
            widest = std::max(widest, x);
            ++line;
            x = 0.0f;
            lineStart = i + 1;
            breakAt = 0;
            continue;
        }
        const float advance = advanceOf(code);
        // Kerning goes only between letters on the same line, never before the first letter of a
        // line.
        const float kerning = i > lineStart ? _additionalKerning : 0.0f;
        if (wrap > 0.0f && i > lineStart && !isSpace(code) && x + kerning + advance > wrap) {
            size_t first = i;
            if (!_lineBreakWithoutSpace && breakAt > lineStart) first = breakAt;
            // Letters from first on start the next line.
            float lineWidth = first > lineStart ? _letters[first - 1].x + _letters[first - 1].width : 0.0f;
            widest = std::max(widest, lineWidth);
            ++line;
            x = 0.0f;
            for (size_t k = first; k < i; ++k) {
                if (k > first) x += _additionalKerning;
                _letters[k].x = x;
                _letters[k].line = line;
                x += _letters[k].width;
            }
            // The moved letters now open the new line, and its earlier spaces no longer count as
            // break points, so a word longer than a line then breaks between characters.
            lineStart = first;
            breakAt = 0;
        }
        if (i > lineStart) x += _additionalKerning;
        _letters.push_back({code, x, advance, line});
        x += advance;
        if (isSpace(code)) breakAt = i + 1;
    }
    widest = std::max(widest, x);
    // An empty text has no lines, while "a\n" has two.
    _numberOfLines = _codes.empty() ? 0 : line + 1;
    const float height = _numberOfLines * getLineHeight();
    // In the "ab cd" example with no set box, the size is (30, 2 × 20) for a TrueType size of 20.
    setContentSize(Size(_labelWidth > 0.0f ? _labelWidth : widest, _labelHeight > 0.0f ? _labelHeight : height));
}

void Label::dropLetters() {
    // The list is emptied before any removal, so a handler that comes back into the label during
    // removeChild sees no sprites to release twice.
    std::vector<Sprite*> letters;
    letters.swap(_letterSprites);
    for (Sprite* sprite : letters)
        if (sprite) {
            removeChild(sprite, true);
            sprite->release();
        }
}

Sprite* Label::getLetter(int letterIndex) {
    if (letterIndex < 0 || static_cast<size_t>(letterIndex) >= _letters.size()) return nullptr;
    const Letter& letter = _letters[letterIndex];
    if (letter.code == U'\n') return nullptr;
    // The sprite list grows lazily to one slot per letter.
    if (_letterSprites.size() < _letters.size()) _letterSprites.resize(_letters.size(), nullptr);
    Sprite*& sprite = _letterSprites[letterIndex];
    if (!sprite) {
        sprite = Sprite::create();
        // The retain is the label's own reference, given up in dropLetters or the destructor.
        sprite->retain();
        const float lineHeight = getLineHeight();
        float lineWidth = 0.0f;
        for (const Letter& l : _letters)
            if (l.line == letter.line && l.code != U'\n') lineWidth = std::max(lineWidth, l.x + l.width);
        const float room = _contentSize.width - lineWidth;
        // The line is shifted inside the content width. At width 30 a centred 20-wide line moves
        // by 5, so its first 10-wide letter sits at x = 10.
        const float shift = _hAlignment == TextHAlignment::CENTER ? room / 2 : _hAlignment == TextHAlignment::RIGHT ? room : 0;
        sprite->setContentSize(Size(letter.width, lineHeight));
        sprite->setPosition(shift + letter.x + letter.width / 2, _contentSize.height - (letter.line + 0.5f) * lineHeight);
        Node::addChild(sprite, 0, letterIndex);
    }
    return sprite;
}

std::string Label::getDescription() const {
    char text[64];
    std::snprintf(text, sizeof text, "<Label | Tag = %d, Label = '", _tag);
    // The text is appended as a std::string, so only the fixed prefix goes through the 64-byte
    // buffer.
    return text + _text + "'>";
}

}  // namespace mg
