#pragma once
#include <string>
#include <vector>

#include "engine/2d/labels/BMFontConfiguration.h"
#include "engine/2d/labels/LabelProtocol.h"
#include "engine/2d/labels/TTFConfig.h"
#include "engine/2d/nodes/SpriteBatchNode.h"

namespace mg {
class FontAtlas;
class Sprite;

// A text in one of four fonts: a system font, a TrueType font, a bitmap font
// (".fnt") or a character map. Nothing is rasterised: characters advance by
// the font's metrics (half the font size for system and TrueType fonts, the
// ".fnt" advances, the map's item width), lines break at "\n" and wrap at the
// width when one is set, and the content size follows.
class Label : public SpriteBatchNode, public LabelProtocol {
public:
    enum class LabelEffect { NORMAL, OUTLINE, SHADOW, GLOW };

    // An empty label in the default system font.
    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    // Null when the font file does not read.
    static Label* createWithBMFont(const std::string& bmfontPath, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0,
                                   const Vec2& imageOffset = Vec2::ZERO);
    static Label* createWithTTF(const TTFConfig& ttfConfig, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);
    // Null when the font file does not read.
    static Label* createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    // Null when the map does not load.
    static Label* createWithCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap);
    static Label* createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap);
    static Label* createWithCharMap(const std::string& plistFile);

    // Fonts; each setter that reads a font answers false, changing nothing,
    // when it does not read.
    bool setTTFConfig(const TTFConfig& ttfConfig);
    const TTFConfig& getTTFConfig() const { return _ttfConfig; }
    bool setBMFontFilePath(const std::string& bmfontFilePath, const Vec2& imageOffset = Vec2::ZERO);
    const std::string& getBMFontFilePath() const { return _bmFontPath; }
    bool setCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap);
    bool setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap);
    bool setCharMap(const std::string& plistFile);
    void setSystemFontName(const std::string& systemFont);
    const std::string& getSystemFontName() const { return _systemFont; }
    void setSystemFontSize(float fontSize);
    float getSystemFontSize() const { return _systemFontSize; }
    void requestSystemFontRefresh() { updateContent(); }
    // Null for a system font.
    FontAtlas* getFontAtlas() const { return _fontAtlas; }

    void setString(const std::string& text) override;
    const std::string& getString() const override { return _text; }
    // Characters (code points), and lines after breaking and wrapping.
    int getStringLength() const;
    int getStringNumLines() const { return _numberOfLines; }

    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }
    void enableShadow(const Color4B& shadowColor = Color4B::BLACK, const Size& offset = Size(2, -2),
                      int blurRadius = 0);
    void enableOutline(const Color4B& outlineColor, int outlineSize = -1);
    void enableGlow(const Color4B& glowColor);
    void disableEffect();
    LabelEffect getLabelEffect() const { return _currLabelEffect; }
    bool isShadowEnabled() const { return _shadowEnabled; }
    const Color4B& getShadowColor() const { return _shadowColor; }
    const Size& getShadowOffset() const { return _shadowOffset; }
    int getShadowBlurRadius() const { return _shadowBlurRadius; }
    const Color4B& getEffectColor() const { return _effectColor; }
    int getOutlineSize() const { return _outlineSize; }

    void setAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, _vAlignment); }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    TextHAlignment getTextAlignment() const { return _hAlignment; }
    void setHorizontalAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, _vAlignment); }
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    void setVerticalAlignment(TextVAlignment vAlignment) { setAlignment(_hAlignment, vAlignment); }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    // A width or height of 0 leaves that side to the text.
    void setDimensions(float width, float height);
    Size getDimensions() const { return Size(_labelWidth, _labelHeight); }
    void setWidth(float width) { setDimensions(width, _labelHeight); }
    float getWidth() const { return _labelWidth; }
    void setHeight(float height) { setDimensions(_labelWidth, height); }
    float getHeight() const { return _labelHeight; }
    void setMaxLineWidth(float maxLineWidth);
    float getMaxLineWidth() const { return _maxLineWidth; }
    // The font's own line height until one is set.
    void setLineHeight(float height);
    float getLineHeight() const;
    void setAdditionalKerning(float space);
    float getAdditionalKerning() const { return _additionalKerning; }
    // Wrap at any character rather than between words.
    void setLineBreakWithoutSpace(bool breakWithoutSpace);
    void setClipMarginEnabled(bool clipEnabled) { _clipEnabled = clipEnabled; }
    bool isClipMarginEnabled() const { return _clipEnabled; }

    // The character at index as a child sprite placed where the character
    // stands; null for an index past the text or a line break.
    Sprite* getLetter(int letterIndex);

    // Lays the text out again and sets the content size.
    void updateContent();
    std::string getDescription() const override;

protected:
    enum class FontKind { SYSTEM, TTF, BMFONT, CHARMAP };
    struct Letter {
        char32_t code;
        float x;
        float width;
        int line;
    };

    Label();
    ~Label() override;
    float advanceOf(char32_t code) const;
    float fontLineHeight() const;
    void useFont(FontKind kind, FontAtlas* atlas);
    void dropLetters();
    // Sets the box and alignments, then the text; answers this label.
    Label* withText(const std::string& text, const Size& dimensions, TextHAlignment hAlignment,
                    TextVAlignment vAlignment);

    std::string _text;
    std::u32string _codes;
    FontKind _fontKind = FontKind::SYSTEM;
    std::string _systemFont = "Helvetica";
    float _systemFontSize = 12.0f;
    TTFConfig _ttfConfig;
    std::string _customGlyphs;  // the text _ttfConfig.customGlyphs points at
    std::string _bmFontPath;
    BMFontConfiguration _bmFont;
    int _mapItemWidth = 0;
    int _mapItemHeight = 0;
    int _mapStartChar = 0;
    FontAtlas* _fontAtlas = nullptr;  // retained

    Color4B _textColor = Color4B::WHITE;
    LabelEffect _currLabelEffect = LabelEffect::NORMAL;
    bool _shadowEnabled = false;
    Color4B _shadowColor = Color4B::BLACK;
    Size _shadowOffset;
    int _shadowBlurRadius = 0;
    Color4B _effectColor = Color4B::WHITE;
    int _outlineSize = 0;

    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    float _labelWidth = 0.0f;
    float _labelHeight = 0.0f;
    float _maxLineWidth = 0.0f;
    float _lineHeight = 0.0f;  // 0: the font's
    float _additionalKerning = 0.0f;
    bool _lineBreakWithoutSpace = false;
    bool _clipEnabled = false;

    std::vector<Letter> _letters;  // one per code point
    int _numberOfLines = 0;
    std::vector<Sprite*> _letterSprites;  // children, by letter index; null where none was asked for
};

}  // namespace mg
