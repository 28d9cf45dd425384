/*
 * Implements the edit box's text handling and script events. All text changes are clipped by
 * setText to _maxLength UTF-8 characters when that is positive. Input method typing appends up to
 * a line feed, which returns and detaches; backspace drops one character. tell wraps an event name
 * in a CommonEventRecord and dispatches it to the registered script handler. Handler ids are
 * released through the script engine when replaced, unregistered or destroyed.
 */
#include "engine/ui/EditBox.h"

#include "engine/base/AutoreleasedIf.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/base/ReplaceRetained.h"
#include "engine/base/ScriptSupport.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Scale9Sprite.h"

namespace mg {
namespace ui {
namespace {

void releaseHandler(int handler) {
    // Id 0 means no handler; without a script engine nothing is released.
    if (!handler) return;
    if (ScriptEngineProtocol* engine = ScriptEngineManager::getInstance()->getScriptEngine())
        engine->releaseHandler(handler);
}

}  // namespace

EditBox* EditBox::create(const Size& size, const std::string& normalImage, TextureResType texType) {
    auto* box = new EditBox();
    return autoreleasedIf(box, box->initWithSizeAndBackgroundSprite(size, normalImage, texType));
}

// The pressed and disabled sprites are not used.
EditBox* EditBox::create(const Size& size, Scale9Sprite* normalSprite, Scale9Sprite*, Scale9Sprite*) {
    auto* box = new EditBox();
    return autoreleasedIf(box, box->initWithSizeAndBackgroundSprite(size, normalSprite));
}

EditBox::EditBox() {
    _ignoreSize = false;
    setTouchEnabled(true);
}

EditBox::~EditBox() {
    releaseHandler(_scriptHandler);
    MG_SAFE_RELEASE(_background);
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalSprite) {
    if (!normalSprite || !acceptsBelow(normalSprite)) return false;
    // Removing the old background may drop the last reference to the box, so the hold keeps it
    // alive until the method returns.
    RefHold hold(this);  // the old background may be the box's last owner
    if (_background) removeProtectedChild(_background);
    // Takes the box's reference before the sprite leaves any current parent, so that parent
    // letting go cannot free it.
    replaceRetained(_background, normalSprite);
    if (_background->getParent()) _background->removeFromParent();
    addProtectedChild(_background, -1);
    setContentSize(size);
    return true;
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, const std::string& normalImage,
                                              TextureResType texType) {
    // LOCAL names an image file; any other type names a sprite frame. A sprite that cannot be made
    // makes the overload below return false.
    Scale9Sprite* background = texType == TextureResType::LOCAL ? Scale9Sprite::create(normalImage)
                                                                : Scale9Sprite::createWithSpriteFrameName(normalImage);
    return initWithSizeAndBackgroundSprite(size, background);
}

void EditBox::onSizeChanged() {
    Widget::onSizeChanged();
    if (_background) {
        _background->setPreferredSize(_contentSize);
        _background->setPosition(_contentSize.width / 2.0f, _contentSize.height / 2.0f);
    }
}

void EditBox::setText(const char* text) {
    _text = text ? text : "";
    // A null text becomes empty. With a maximum of 3, "hello" is stored as "hel".
    if (_maxLength > 0) _text = Utf8::substring(_text, 0, static_cast<size_t>(_maxLength));
}

void EditBox::setFont(const char* fontName, int fontSize) {
    setFontName(fontName);
    setFontSize(fontSize);
}

void EditBox::setPlaceholderFont(const char* fontName, int fontSize) {
    setPlaceholderFontName(fontName);
    setPlaceholderFontSize(fontSize);
}

void EditBox::setMaxLength(int length) {
    _maxLength = length;
    // Re-clips the current text at once. A length of 0 or less leaves the text as it is.
    setText(_text.c_str());
}

void EditBox::registerScriptEditBoxHandler(int handler) {
    // Re-registering the same id returns early, so an id still in use is not released.
    if (handler == _scriptHandler) return;
    releaseHandler(_scriptHandler);
    _scriptHandler = handler;
}

void EditBox::unregisterScriptEditBoxHandler() {
    releaseHandler(_scriptHandler);
    _scriptHandler = 0;
}

void EditBox::touchDownAction(Ref*, TouchEventType controlEvent) {
    if (controlEvent == TouchEventType::ENDED) attachWithIME();
}

void EditBox::releaseUpEvent() {
    Widget::releaseUpEvent();
    touchDownAction(this, TouchEventType::ENDED);
}

void EditBox::insertText(const char* text, size_t length) {
    RefHold hold(this);  // the handler may let the box go before it returns
    std::string typed(text, length);
    const size_t lineFeed = typed.find('\n');
    // Only the part before the first line feed is typed. For "ab\ncd", "ab" is appended, then
    // "changed" and "return" are told, and "cd" is dropped.
    typed.resize(lineFeed == std::string::npos ? typed.size() : lineFeed);
    if (!typed.empty()) {
        const std::string before = _text;
        setText((_text + typed).c_str());
        // At the maximum length the appended text is clipped away, so the text is unchanged and no
        // "changed" is told.
        if (_text != before) tell("changed");
    }
    if (lineFeed != std::string::npos) {
        tell("return");
        detachWithIME();
    }
}

void EditBox::deleteBackward() {
    const size_t length = Utf8::length(_text);
    if (length == 0) return;
    // Drops one whole UTF-8 character, not one byte. Empty text returns without any event.
    _text = Utf8::substring(_text, 0, length - 1);
    tell("changed");
}

void EditBox::tell(const char* event) {
    ScriptEngineProtocol* engine = ScriptEngineManager::getInstance()->getScriptEngine();
    // With no handler or no engine, nothing is told.
    if (!_scriptHandler || !engine) return;
    RefHold hold(this);
    CommonEventRecord record(_scriptHandler, event, this, "mgui.EditBox");
    EngineEventRecord wrapped(EngineEventKind::Common, &record);
    engine->dispatchScriptEvent(&wrapped);
}

}  // namespace ui
}  // namespace mg
