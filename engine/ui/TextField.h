#pragma once
#include <functional>
#include <string>

#include "engine/base/Types.h"
#include "engine/ui/HeldIMEDelegate.h"
#include "engine/ui/Widget.h"

namespace mg {
namespace ui {

// A field that takes typed text from the input method: a touch inside
// attaches it, and what is typed goes in (up to a maximum length when one is
// set) or is deleted backward. A password field shows its style text for each
// character. Each attach, detach, insertion and deletion tells the event
// callback and sets its flag, which scripts may clear. Measured like Text.
class TextField : public Widget, public HeldIMEDelegate {
public:
    enum class EventType { ATTACH_WITH_IME = 0, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
    using ccTextFieldCallback = std::function<void(Ref*, EventType)>;

    static TextField* create();
    static TextField* create(const std::string& placeholder, const std::string& fontName, int fontSize);
    static Ref* createInstance();
    TextField();
    ~TextField() override;

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    long getStringLength() const;
    void setPlaceHolder(const std::string& value) { _placeHolder = value; refreshContentSize(); }
    const std::string& getPlaceHolder() const { return _placeHolder; }
    void setPlaceHolderColor(const Color3B& color) { _placeHolderColor = Color4B(color); }
    void setPlaceHolderColor(const Color4B& color) { _placeHolderColor = color; }
    const Color4B& getPlaceHolderColor() const { return _placeHolderColor; }
    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }
    void setFontSize(int size);
    int getFontSize() const { return _fontSize; }
    void setFontName(const std::string& name) { _fontName = name; }
    const std::string& getFontName() const { return _fontName; }
    // Values outside the enumerations fail an assertion and change nothing.
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return _hAlignment; }
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const { return _vAlignment; }
    void setTextAreaSize(const Size& size);
    // The size of what the field shows: its text (or its password form), or
    // the placeholder while empty; the area when one is set.
    Size getAutoRenderSize() const;

    // The maximum length counts characters; longer text is cut to it.
    void setMaxLengthEnabled(bool enabled);
    bool isMaxLengthEnabled() const { return _maxLengthEnabled; }
    void setMaxLength(int length);
    int getMaxLength() const { return _maxLength; }
    void setPasswordEnabled(bool enabled) { _passwordEnabled = enabled; refreshContentSize(); }
    bool isPasswordEnabled() const { return _passwordEnabled; }
    // The first character of the text stands for each character; empty reads "*".
    void setPasswordStyleText(const char* styleText);
    const char* getPasswordStyleText() const { return _passwordStyleText.c_str(); }

    // The touch area, when enabled, takes the place of the content for hits.
    void setTouchAreaEnabled(bool enabled) { _touchAreaEnabled = enabled; }
    void setTouchSize(const Size& size) { _touchSize = size; }
    Size getTouchSize() const { return _touchSize; }
    bool hitTest(const Vec2& point) const override;

    // Gives the input method up.
    void didNotSelectSelf() { detachWithIME(); }
    // What the last events were; scripts may set them back.
    void setAttachWithIME(bool attach) { _attachWithIME = attach; }
    bool getAttachWithIME() const { return _attachWithIME; }
    void setDetachWithIME(bool detach) { _detachWithIME = detach; }
    bool getDetachWithIME() const { return _detachWithIME; }
    void setInsertText(bool insert) { _insertText = insert; }
    bool getInsertText() const { return _insertText; }
    void setDeleteBackward(bool deleteBackward) { _deleteBackward = deleteBackward; }
    bool getDeleteBackward() const { return _deleteBackward; }
    void addEventListener(const ccTextFieldCallback& callback) { _eventCallback = callback; }

    Size getVirtualRendererSize() const override { return getAutoRenderSize(); }

    // The input method's side.
    bool canAttachWithIME() override { return isEnabled() && isVisible(); }
    bool canDetachWithIME() override { return true; }
    void didAttachWithIME() override;
    void didDetachWithIME() override;
    // A line feed ends the input: the field detaches.
    void insertText(const char* text, size_t length) override;
    void deleteBackward() override;
    const std::string& getContentText() override { return _text; }

protected:
    void releaseUpEvent() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void tell(EventType type);
    // The text cut to the maximum length.
    std::string fitted(const std::string& text) const;

    std::string _text;
    std::string _placeHolder;
    Color4B _placeHolderColor = Color4B::GRAY;
    Color4B _textColor = Color4B::WHITE;
    std::string _fontName;
    int _fontSize = 10;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    Size _areaSize;
    bool _maxLengthEnabled = false;
    int _maxLength = 10;
    bool _passwordEnabled = false;
    std::string _passwordStyleText = "*";
    bool _touchAreaEnabled = false;
    Size _touchSize;
    bool _attachWithIME = false;
    bool _detachWithIME = false;
    bool _insertText = false;
    bool _deleteBackward = false;
    ccTextFieldCallback _eventCallback;
};

}  // namespace ui
}  // namespace mg
