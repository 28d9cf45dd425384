#pragma once
#include <string>

#include "engine/base/Types.h"
#include "engine/ui/Widget.h"

namespace mg {
namespace ui {

// A text label: its string in a font of a size and colour, aligned within an
// area when one is set, with a shadow, an outline or a glow. The text is
// measured with a fixed advance per character (half the font size) and a
// line height of the font size; it draws nothing.
class Text : public Widget {
public:
    // A font name that is a file makes a TTF text, any other a system one.
    enum class Type { SYSTEM = 0, TTF };

    static Text* create();
    static Text* create(const std::string& textContent, const std::string& fontName, int fontSize);
    static Ref* createInstance();
    Text();

    // The size of a text in the metric: the longest line's characters by
    // the number of lines.
    static Size measure(const std::string& text, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // The number of characters (not bytes).
    long getStringLength() const;
    void setFontSize(int size);
    int getFontSize() const { return _fontSize; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return _fontName; }
    Type getType() const { return _type; }
    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }
    // Values outside the enumerations fail an assertion and change nothing.
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return _hAlignment; }
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const { return _vAlignment; }
    // A non-zero area is the text's size, whatever its string.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return _areaSize; }
    // The size the text takes: the area when set, else the measured string.
    Size getAutoRenderSize() const;
    // While pressed the text grows a little.
    void setTouchScaleChangeEnabled(bool enabled) { _touchScaleChange = enabled; }
    bool isTouchScaleChangeEnabled() const { return _touchScaleChange; }

    // One effect at a time: a new one replaces the one before.
    enum class Effect { NONE = 0, SHADOW, OUTLINE, GLOW };
    void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = Size(2, -2), int blurRadius = 0);
    void enableOutline(const Color4B& color, int outlineSize = 1);
    void enableGlow(const Color4B& color);
    void disableEffect();
    Effect getEffect() const { return _effect; }
    const Color4B& getEffectColor() const { return _effectColor; }
    const Size& getShadowOffset() const { return _shadowOffset; }
    // The shadow's blur radius or the outline's size.
    int getEffectSize() const { return _effectSize; }

    Size getVirtualRendererSize() const override { return getAutoRenderSize(); }

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    std::string _text;
    std::string _fontName;  // empty: the system font
    int _fontSize = 10;
    Type _type = Type::SYSTEM;
    Color4B _textColor = Color4B::WHITE;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    Size _areaSize;
    bool _touchScaleChange = false;
    float _normalScale = 1.0f;
    Effect _effect = Effect::NONE;
    Color4B _effectColor;
    Size _shadowOffset;
    int _effectSize = 0;
};

}  // namespace ui
}  // namespace mg
