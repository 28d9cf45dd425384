#pragma once
#include <string>

#include "engine/base/Types.h"
#include "engine/ui/HeldIMEDelegate.h"
#include "engine/ui/Widget.h"

namespace mg {
namespace ui {
class Scale9Sprite;

// A box of one line of text typed through the input method: a tap opens the
// keyboard; typing changes the text (up to the maximum length when there is
// one), a line feed returns and closes it. It tells one script handler,
// whose id it holds and releases when a new one comes, when unregistered and
// when it goes, of "began", "changed", "return" and "ended". Its background
// is a nine-slice sprite.
class EditBox : public Widget, public HeldIMEDelegate {
public:
    enum class KeyboardReturnType { DEFAULT = 0, DONE, SEND, SEARCH, GO };
    enum class InputMode { ANY = 0, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag { PASSWORD = 0, SENSITIVE, INITIAL_CAPS_WORD, INITIAL_CAPS_SENTENCE, INITIAL_CAPS_ALL_CHARACTERS };

    // Null when the background cannot be made.
    static EditBox* create(const Size& size, const std::string& normalImage,
                           TextureResType texType = TextureResType::LOCAL);
    static EditBox* create(const Size& size, Scale9Sprite* normalSprite, Scale9Sprite* pressedSprite = nullptr,
                           Scale9Sprite* disabledSprite = nullptr);
    EditBox();
    ~EditBox() override;

    // The box takes the size and the background; false without one.
    bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalSprite);
    bool initWithSizeAndBackgroundSprite(const Size& size, const std::string& normalImage,
                                         TextureResType texType = TextureResType::LOCAL);
    Scale9Sprite* getBackgroundSprite() const { return _background; }

    void setText(const char* text);
    const char* getText() const { return _text.c_str(); }
    void setFont(const char* fontName, int fontSize);
    void setFontName(const char* fontName) { _fontName = fontName ? fontName : ""; }
    const std::string& getFontName() const { return _fontName; }
    void setFontSize(int fontSize) { _fontSize = fontSize; }
    int getFontSize() const { return _fontSize; }
    void setFontColor(const Color3B& color) { _fontColor = Color4B(color); }
    void setFontColor(const Color4B& color) { _fontColor = color; }
    const Color4B& getFontColor() const { return _fontColor; }
    void setPlaceholderFont(const char* fontName, int fontSize);
    void setPlaceholderFontName(const char* fontName) { _placeholderFontName = fontName ? fontName : ""; }
    void setPlaceholderFontSize(int fontSize) { _placeholderFontSize = fontSize; }
    int getPlaceholderFontSize() const { return _placeholderFontSize; }
    void setPlaceholderFontColor(const Color3B& color) { _placeholderFontColor = Color4B(color); }
    void setPlaceholderFontColor(const Color4B& color) { _placeholderFontColor = color; }
    const Color4B& getPlaceholderFontColor() const { return _placeholderFontColor; }
    void setPlaceHolder(const char* placeholder) { _placeHolder = placeholder ? placeholder : ""; }
    const char* getPlaceHolder() const { return _placeHolder.c_str(); }
    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }
    void setInputFlag(InputFlag flag) { _inputFlag = flag; }
    InputFlag getInputFlag() const { return _inputFlag; }
    void setReturnType(KeyboardReturnType type) { _returnType = type; }
    KeyboardReturnType getReturnType() const { return _returnType; }
    // Characters; 0 or less: no maximum.
    void setMaxLength(int length);
    int getMaxLength() const { return _maxLength; }

    // The script handler told of the box's events; 0 for none.
    void registerScriptEditBoxHandler(int handler);
    void unregisterScriptEditBoxHandler();
    int getScriptEditBoxHandler() const { return _scriptHandler; }

    // A touch that ended on the box opens the keyboard.
    void touchDownAction(Ref* sender, TouchEventType controlEvent);

    // The input method's side.
    bool canAttachWithIME() override { return isEnabled() && isVisible(); }
    bool canDetachWithIME() override { return true; }
    void didAttachWithIME() override { tell("began"); }
    void didDetachWithIME() override { tell("ended"); }
    void insertText(const char* text, size_t length) override;
    void deleteBackward() override;
    const std::string& getContentText() override { return _text; }

protected:
    void releaseUpEvent() override;
    void onSizeChanged() override;
    // Hands the event to the script handler, through the script engine; the
    // box is held while it runs.
    void tell(const char* event);

    Scale9Sprite* _background = nullptr;  // retained
    std::string _text;
    std::string _fontName;
    int _fontSize = 20;
    Color4B _fontColor = Color4B::WHITE;
    std::string _placeHolder;
    std::string _placeholderFontName;
    int _placeholderFontSize = 20;
    Color4B _placeholderFontColor = Color4B::GRAY;
    InputMode _inputMode = InputMode::SINGLE_LINE;
    InputFlag _inputFlag = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
    int _maxLength = -1;
    int _scriptHandler = 0;
};

}  // namespace ui
}  // namespace mg
