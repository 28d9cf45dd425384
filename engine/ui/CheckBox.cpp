/*
 * Implements the check box with five WidgetTexture pictures indexed by the Picture enum: the two
 * crosses are made with -1 and the three backgrounds with -2. All display goes through showState,
 * which picks one background and one cross from the selected, pressed and bright flags, and shows
 * the cross only while selected. Each press-state callback sets _pressedNow before calling
 * showState. A click flips the selection and only then calls the listener. Cloning reloads the
 * model's pictures by name and copies the zoom, the callback and the selection.
 */
#include "engine/ui/CheckBox.h"

#include "engine/2d/nodes/Sprite.h"
#include "engine/ui/WidgetTexture.h"

namespace mg {
namespace ui {

CheckBox* CheckBox::create() { return static_cast<CheckBox*>((new CheckBox())->autorelease()); }

CheckBox* CheckBox::create(const std::string& backGround, const std::string& backGroundSelected,
                           const std::string& cross, const std::string& backGroundDisabled,
                           const std::string& frontCrossDisabled, TextureResType texType) {
    CheckBox* box = create();
    box->loadTextures(backGround, backGroundSelected, cross, backGroundDisabled, frontCrossDisabled, texType);
    return box;
}

CheckBox* CheckBox::create(const std::string& backGround, const std::string& cross, TextureResType texType) {
    return create(backGround, "", cross, "", "", texType);
}

Ref* CheckBox::createInstance() { return create(); }

CheckBox::CheckBox() {
    for (int i = 0; i < kPictures; ++i)
        _pictures[i] = std::make_unique<WidgetTexture>(this, i == kFrontCross || i == kFrontCrossDisabled ? -1 : -2);
    setTouchEnabled(true);
    // Shows the unselected, unpressed state before any picture is loaded.
    showState(1.0f);
}

CheckBox::~CheckBox() = default;

void CheckBox::loadTextures(const std::string& backGround, const std::string& backGroundSelected,
                            const std::string& cross, const std::string& backGroundDisabled,
                            const std::string& frontCrossDisabled, TextureResType texType) {
    // The order must match the Picture enum, because names[i] is loaded into _pictures[i].
    const std::string* names[kPictures] = {&backGround, &backGroundSelected, &cross, &backGroundDisabled,
                                           &frontCrossDisabled};
    for (int i = 0; i < kPictures; ++i) _pictures[i]->load(*names[i], texType);
    // One size refresh after all five loads, unlike loadPicture, which refreshes after each.
    refreshContentSize();
}

void CheckBox::loadPicture(Picture picture, const std::string& name, TextureResType texType) {
    _pictures[picture]->load(name, texType);
    refreshContentSize();
}

void CheckBox::loadTextureBackGround(const std::string& name, TextureResType texType) {
    loadPicture(kBackGround, name, texType);
}

void CheckBox::loadTextureBackGroundSelected(const std::string& name, TextureResType texType) {
    loadPicture(kBackGroundSelected, name, texType);
}

void CheckBox::loadTextureFrontCross(const std::string& name, TextureResType texType) {
    loadPicture(kFrontCross, name, texType);
}

void CheckBox::loadTextureBackGroundDisabled(const std::string& name, TextureResType texType) {
    loadPicture(kBackGroundDisabled, name, texType);
}

void CheckBox::loadTextureFrontCrossDisabled(const std::string& name, TextureResType texType) {
    loadPicture(kFrontCrossDisabled, name, texType);
}

void CheckBox::setSelected(bool selected) {
    _selected = selected;
    showState(1.0f);
}

void CheckBox::releaseUpEvent() {
    Widget::releaseUpEvent();
    // The state flips before the callback runs, so the callback sees the new value. The callback
    // is copied first, so it can replace the listener while it runs without destroying itself.
    setSelected(!_selected);
    if (auto callback = _eventCallback) callback(this, _selected ? EventType::SELECTED : EventType::UNSELECTED);
}

Node* CheckBox::getVirtualRenderer() { return _pictures[kBackGround]->getRenderer(); }

Size CheckBox::getVirtualRendererSize() const { return _pictures[kBackGround]->getSize(); }

void CheckBox::onSizeChanged() {
    Widget::onSizeChanged();
    showState(1.0f);
}

// The background is chosen by priority: the disabled form when not bright and loaded, else the
// selected form when pressed and loaded, else the plain background. For example, pressed with no
// selected form loaded zooms the plain background by 1.1 at the default scale.
void CheckBox::showState(float zoom) {
    const bool disabled = !_bright;
    WidgetTexture* back = _pictures[kBackGround].get();
    if (disabled && _pictures[kBackGroundDisabled]->isLoaded())
        back = _pictures[kBackGroundDisabled].get();
    else if (_pressedNow && _pictures[kBackGroundSelected]->isLoaded())
        back = _pictures[kBackGroundSelected].get();
    // The disabled cross is used only when it is loaded; otherwise the plain cross stands in.
    WidgetTexture* cross = disabled && _pictures[kFrontCrossDisabled]->isLoaded() ? _pictures[kFrontCrossDisabled].get()
                                                                                   : _pictures[kFrontCross].get();
    for (auto& picture : _pictures) {
        // The cross is shown only while selected. All other pictures, including unchosen forms,
        // are hidden.
        const bool shown = picture.get() == back || (_selected && picture.get() == cross);
        picture->getRenderer()->setVisible(shown);
        // Every picture is fitted to the content size, but only the background is zoomed, so the
        // cross keeps its size while pressed.
        picture->fit(_contentSize, picture.get() == back ? zoom : 1.0f);
    }
}

void CheckBox::onPressStateChangedToNormal() {
    _pressedNow = false;
    showState(1.0f);
}

void CheckBox::onPressStateChangedToPressed() {
    _pressedNow = true;
    // Unlike the button, the zoom has no on/off switch here; with scale 0.1 the background grows
    // to 1.1.
    showState(1.0f + _zoomScale);
}

void CheckBox::onPressStateChangedToDisabled() {
    _pressedNow = false;
    showState(1.0f);
}

Widget* CheckBox::createCloneInstance() { return create(); }

void CheckBox::copySpecialProperties(Widget* model) {
    auto* box = dynamic_cast<CheckBox*>(model);
    if (!box) return;
    // The model's pictures are loaded straight into _pictures, with one size refresh afterwards.
    // setSelected comes last so showState sees the loaded pictures and the copied selection.
    for (int i = 0; i < kPictures; ++i) _pictures[i]->load(box->_pictures[i]->getName(), box->_pictures[i]->getType());
    refreshContentSize();
    _zoomScale = box->_zoomScale;
    _eventCallback = box->_eventCallback;
    setSelected(box->_selected);
}

}  // namespace ui
}  // namespace mg
