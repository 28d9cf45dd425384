/*
 * Implements the button as three WidgetTexture pictures for the normal, pressed and disabled
 * states, each made with the button and -2, plus a retained title label added as a protected child
 * at -1. Every texture load is followed by a content size refresh. Every press-state callback ends
 * in show, which makes one picture visible and fits all three to the content size. A pressed or
 * disabled picture that is not loaded falls back to the normal one. Cloning reloads the model's
 * textures by name and type, then copies cap insets, zoom settings and title properties.
 */
#include "engine/ui/Button.h"

#include "engine/2d/labels/Label.h"
#include "engine/2d/nodes/Sprite.h"
#include "engine/ui/WidgetTexture.h"

namespace mg {
namespace ui {

Button* Button::create() { return static_cast<Button*>((new Button())->autorelease()); }

Button* Button::create(const std::string& normalImage, const std::string& selectedImage,
                       const std::string& disableImage, TextureResType texType) {
    Button* button = create();
    button->loadTextures(normalImage, selectedImage, disableImage, texType);
    return button;
}

Ref* Button::createInstance() { return create(); }

Button::Button()
    : _normal(std::make_unique<WidgetTexture>(this, -2)),
      _pressed(std::make_unique<WidgetTexture>(this, -2)),
      _disabled(std::make_unique<WidgetTexture>(this, -2)),
      _titleRenderer(Label::create()) {
    // Paired with the release in the destructor, so _titleRenderer stays valid for the title
    // getters and setters for the button's whole life.
    _titleRenderer->retain();
    _titleRenderer->setSystemFontName("");
    _titleRenderer->setSystemFontSize(14.0f);
    addProtectedChild(_titleRenderer, -1);
    setTouchEnabled(true);
    // Run last so that, from the start, only the normal picture is visible and all three are
    // fitted to the content size.
    onPressStateChangedToNormal();
}

Button::~Button() { _titleRenderer->release(); }

// Loads in normal, pressed, disabled order; each single load refreshes the content size, so it is
// refreshed three times here.
void Button::loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled,
                          TextureResType texType) {
    loadTextureNormal(normal, texType);
    loadTexturePressed(selected, texType);
    loadTextureDisabled(disabled, texType);
}

void Button::loadTextureNormal(const std::string& normal, TextureResType texType) {
    _normal->load(normal, texType);
    refreshContentSize();
}

void Button::loadTexturePressed(const std::string& selected, TextureResType texType) {
    _pressed->load(selected, texType);
    refreshContentSize();
}

void Button::loadTextureDisabled(const std::string& disabled, TextureResType texType) {
    _disabled->load(disabled, texType);
    refreshContentSize();
}

// One rectangle for all three pictures; the per-state setters below change only one.
void Button::setCapInsets(const Rect& capInsets) {
    setCapInsetsNormalRenderer(capInsets);
    setCapInsetsPressedRenderer(capInsets);
    setCapInsetsDisabledRenderer(capInsets);
}

void Button::setCapInsetsNormalRenderer(const Rect& capInsets) { _normal->setCapInsets(capInsets); }
void Button::setCapInsetsPressedRenderer(const Rect& capInsets) { _pressed->setCapInsets(capInsets); }
void Button::setCapInsetsDisabledRenderer(const Rect& capInsets) { _disabled->setCapInsets(capInsets); }
const Rect& Button::getCapInsetsNormalRenderer() const { return _normal->getCapInsets(); }
const Rect& Button::getCapInsetsPressedRenderer() const { return _pressed->getCapInsets(); }
const Rect& Button::getCapInsetsDisabledRenderer() const { return _disabled->getCapInsets(); }

void Button::setTitleText(const std::string& text) { _titleRenderer->setString(text); }
const std::string& Button::getTitleText() const { return _titleRenderer->getString(); }
void Button::setTitleColor(const Color3B& color) { _titleRenderer->setColor(color); }
const Color3B& Button::getTitleColor() const { return _titleRenderer->getColor(); }
void Button::setTitleFontSize(float size) { _titleRenderer->setSystemFontSize(size); }
float Button::getTitleFontSize() const { return _titleRenderer->getSystemFontSize(); }
void Button::setTitleFontName(const std::string& name) { _titleRenderer->setSystemFontName(name); }
const std::string& Button::getTitleFontName() const { return _titleRenderer->getSystemFontName(); }

Node* Button::getVirtualRenderer() { return _normal->getRenderer(); }

Size Button::getVirtualRendererSize() const { return _normal->getSize(); }

// Re-centres the title; a 100x40 button puts it at (50, 20). setBright then re-applies the current
// brightness.
void Button::onSizeChanged() {
    Widget::onSizeChanged();
    _titleRenderer->setPosition(_contentSize.width / 2, _contentSize.height / 2);
    setBright(_bright);
}

// Walks all three pictures, not only the shown one, so whichever was visible before is hidden.
// Only the shown picture gets the zoom; the others are fitted at 1.
void Button::show(WidgetTexture& picture, float zoom) {
    for (WidgetTexture* each : {_normal.get(), _pressed.get(), _disabled.get()}) {
        each->getRenderer()->setVisible(each == &picture);
        each->fit(_contentSize, each == &picture ? zoom : 1.0f);
    }
}

void Button::onPressStateChangedToNormal() { show(*_normal, 1.0f); }

void Button::onPressStateChangedToPressed() {
    // The zoom is 1 + _zoomScale only while the pressed action is on; the default 0.1 gives 1.1.
    // With no pressed texture loaded, the normal picture takes that zoom.
    show(_pressed->isLoaded() ? *_pressed : *_normal, _pressedActionEnabled ? 1.0f + _zoomScale : 1.0f);
}

void Button::onPressStateChangedToDisabled() { show(_disabled->isLoaded() ? *_disabled : *_normal, 1.0f); }

// Flips all three pictures, not only the visible one, so a later state change shows the same flip.
void Button::updateFlippedX() {
    for (WidgetTexture* each : {_normal.get(), _pressed.get(), _disabled.get()}) each->getRenderer()->setFlippedX(_flippedX);
}

void Button::updateFlippedY() {
    for (WidgetTexture* each : {_normal.get(), _pressed.get(), _disabled.get()}) each->getRenderer()->setFlippedY(_flippedY);
}

Widget* Button::createCloneInstance() { return create(); }

// A model that is not a Button copies nothing. Textures are reloaded from the model's names and
// types, and each load refreshes this button's content size. The cap insets are set only after all
// three loads.
void Button::copySpecialProperties(Widget* model) {
    auto* button = dynamic_cast<Button*>(model);
    if (!button) return;
    _scale9Enabled = button->_scale9Enabled;
    loadTextureNormal(button->_normal->getName(), button->_normal->getType());
    loadTexturePressed(button->_pressed->getName(), button->_pressed->getType());
    loadTextureDisabled(button->_disabled->getName(), button->_disabled->getType());
    setCapInsetsNormalRenderer(button->getCapInsetsNormalRenderer());
    setCapInsetsPressedRenderer(button->getCapInsetsPressedRenderer());
    setCapInsetsDisabledRenderer(button->getCapInsetsDisabledRenderer());
    _pressedActionEnabled = button->_pressedActionEnabled;
    _zoomScale = button->_zoomScale;
    setTitleText(button->getTitleText());
    setTitleColor(button->getTitleColor());
    setTitleFontSize(button->getTitleFontSize());
    setTitleFontName(button->getTitleFontName());
}

}  // namespace ui
}  // namespace mg
