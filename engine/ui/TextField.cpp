/*
 * A text input whose text, placeholder and font settings are sized with Text::measure. Text comes
 * in through setString, insertText and deleteBackward, and every path goes through fitted, which
 * applies the maximum length when it is enabled. Releasing a touch attaches the field to the input
 * method, which then calls insertText and deleteBackward; a line feed in typed text detaches the
 * field. Each event sets its flag and then reaches the listener through tell. The size uses the
 * placeholder while the text is empty, and the style text repeated once per character in password
 * mode.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/base/Utf8.h"
#include "engine/ui/EnumRange.h"
#include "engine/ui/Text.h"

namespace mg {
namespace ui {

TextField* TextField::create() { return static_cast<TextField*>((new TextField())->autorelease()); }

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, int fontSize) {
    TextField* field = create();
    field->setFontName(fontName);
    field->setFontSize(fontSize);
    field->setPlaceHolder(placeholder);
    return field;
}

Ref* TextField::createInstance() { return create(); }

TextField::TextField() { setTouchEnabled(true); }

TextField::~TextField() = default;

void TextField::setString(const std::string& text) {
    _text = fitted(text);
    refreshContentSize();
}

long TextField::getStringLength() const { return static_cast<long>(Utf8::length(_text)); }

std::string TextField::fitted(const std::string& text) const {
    if (!_maxLengthEnabled) return text;
    // The cut counts characters, so a maximum of 3 turns "héllo" into "hél".
    return Utf8::substring(text, 0, static_cast<size_t>(std::max(_maxLength, 0)));
}

void TextField::setFontSize(int size) {
    _fontSize = std::max(size, 0);
    refreshContentSize();
}

void TextField::setTextHorizontalAlignment(TextHAlignment alignment) {
    MG_ASSERT_RETURN(inRange(alignment, TextHAlignment::LEFT, TextHAlignment::RIGHT), "Invalid alignment.");
    _hAlignment = alignment;
}

void TextField::setTextVerticalAlignment(TextVAlignment alignment) {
    MG_ASSERT_RETURN(inRange(alignment, TextVAlignment::TOP, TextVAlignment::BOTTOM), "Invalid alignment.");
    _vAlignment = alignment;
}

void TextField::setTextAreaSize(const Size& size) {
    _areaSize = size;
    refreshContentSize();
}

Size TextField::getAutoRenderSize() const {
    if (_areaSize.width > 0.0f || _areaSize.height > 0.0f) return _areaSize;
    if (_text.empty()) return Text::measure(_placeHolder, static_cast<float>(_fontSize));
    if (!_passwordEnabled) return Text::measure(_text, static_cast<float>(_fontSize));
    std::string shown;
    // One copy of the style text is added per character, so "ab" measures as two style characters
    // whatever its bytes.
    for (size_t i = Utf8::length(_text); i > 0; --i) shown += _passwordStyleText;
    return Text::measure(shown, static_cast<float>(_fontSize));
}

void TextField::setMaxLengthEnabled(bool enabled) {
    _maxLengthEnabled = enabled;
    // Re-setting the text cuts it at once. Disabling the limit later does not bring the cut
    // characters back.
    setString(_text);
}

void TextField::setMaxLength(int length) {
    _maxLength = std::max(length, 0);
    setString(_text);
}

void TextField::setPasswordStyleText(const char* styleText) {
    // Only the first character of styleText is kept; a null or empty styleText gives "*".
    const std::string first = styleText ? Utf8::substring(styleText, 0, 1) : "";
    _passwordStyleText = first.empty() ? "*" : first;
    refreshContentSize();
}

bool TextField::hitTest(const Vec2& point) const {
    if (!_touchAreaEnabled) return Widget::hitTest(point);
    const Vec2 local = convertToNodeSpace(point);
    // The touch rectangle is centred on the content in node space. Content of 100 by 40 with a
    // touch size of 200 by 80 gives a rectangle from (-50, -20), 200 wide and 80 high.
    const Vec2 centre(_contentSize.width / 2.0f, _contentSize.height / 2.0f);
    return Rect(centre.x - _touchSize.width / 2.0f, centre.y - _touchSize.height / 2.0f, _touchSize.width,
                _touchSize.height)
        .containsPoint(local);
}

void TextField::releaseUpEvent() {
    Widget::releaseUpEvent();
    attachWithIME();
}

void TextField::tell(EventType type) {
    // The callback is copied before the call, so a listener that replaces it through
    // addEventListener does not destroy the function while it runs.
    if (auto callback = _eventCallback) callback(this, type);
}

void TextField::didAttachWithIME() {
    _attachWithIME = true;
    tell(EventType::ATTACH_WITH_IME);
}

void TextField::didDetachWithIME() {
    _detachWithIME = true;
    tell(EventType::DETACH_WITH_IME);
}

void TextField::insertText(const char* text, size_t length) {
    RefHold hold(this);  // the listener may let the field go before it detaches
    std::string typed(text, length);
    const size_t lineFeed = typed.find('\n');
    const bool ends = lineFeed != std::string::npos;
    // Everything from the first line feed on is dropped. "ab\ncd" inserts "ab" and then detaches,
    // and a lone "\n" inserts nothing but still detaches.
    typed.resize(ends ? lineFeed : typed.size());
    if (!typed.empty()) {
        const std::string before = _text;
        setString(_text + typed);
        // The insert event fires only when the text changed. At the maximum length, fitted cuts
        // the addition and no event fires.
        if (_text != before) {
            _insertText = true;
            tell(EventType::INSERT_TEXT);
        }
    }
    // Detaching comes after the insert event, so the listener hears of the insertion first.
    if (ends) detachWithIME();
}

void TextField::deleteBackward() {
    const size_t length = Utf8::length(_text);
    // An empty field sends no delete event.
    if (length == 0) return;
    // This removes the last character, not the last byte.
    setString(Utf8::substring(_text, 0, length - 1));
    _deleteBackward = true;
    tell(EventType::DELETE_BACKWARD);
}

Widget* TextField::createCloneInstance() { return create(); }

void TextField::copySpecialProperties(Widget* model) {
    auto* field = dynamic_cast<TextField*>(model);
    if (!field) return;
    _placeHolder = field->_placeHolder;
    _placeHolderColor = field->_placeHolderColor;
    _textColor = field->_textColor;
    _fontName = field->_fontName;
    _fontSize = field->_fontSize;
    _hAlignment = field->_hAlignment;
    _vAlignment = field->_vAlignment;
    _areaSize = field->_areaSize;
    _maxLengthEnabled = field->_maxLengthEnabled;
    _maxLength = field->_maxLength;
    _passwordEnabled = field->_passwordEnabled;
    _passwordStyleText = field->_passwordStyleText;
    _touchAreaEnabled = field->_touchAreaEnabled;
    _touchSize = field->_touchSize;
    // The clone shares the model's listener. The string is set last, so it is cut with the copied
    // maximum length.
    _eventCallback = field->_eventCallback;
    setString(field->_text);
}

}  // namespace ui
}  // namespace mg
