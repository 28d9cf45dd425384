/*
 * Implements the button. Per-state titles, colours, label nodes and nine-slice backgrounds are
 * looked up with a fallback to the normal state. needsLayout swaps the current state's label and
 * background in as children, styles the label, and sizes the background and the button from it.
 * Every setter ends in needsLayout, and the touch handlers drive the pushed and highlighted flags
 * and send the matching control events. RefHold guards surround calls whose handlers may release
 * the button or its parts, and a re-entry flag stops nested layouts.
 */
#include "engine/extension/ControlButton.h"

#include <algorithm>

#include "engine/2d/labels/Label.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/RefHold.h"
#include "engine/base/ScopedFlag.h"
#include "engine/runtime/Touch.h"
#include "engine/ui/Scale9Sprite.h"

namespace mg {
namespace extension {
namespace {

// The state values are distinct bits, so they serve directly as map keys.
int key(Control::State state) { return static_cast<int>(state); }

const int kNormal = key(Control::State::NORMAL);

// The state's entry, else the normal state's, else the fallback.
template <class Entries, class Value>
Value forState(const Entries& entries, Control::State state, Value fallback) {
    // Asking for SELECTED when only a NORMAL title is set returns the normal title; when neither
    // is set, the fallback is returned.
    auto it = entries.find(key(state));
    if (it == entries.end()) it = entries.find(kNormal);
    return it == entries.end() ? fallback : it->second;
}

}  // namespace

ControlButton* ControlButton::create() {
    // With no arguments, the button gets an empty 12-point Helvetica label and an empty nine-slice
    // background.
    return create(Label::createWithSystemFont("", "Helvetica", 12), ui::Scale9Sprite::create());
}

ControlButton* ControlButton::create(ui::Scale9Sprite* sprite) {
    return create(Label::createWithSystemFont("", "Helvetica", 12), sprite);
}

ControlButton* ControlButton::create(Node* label, ui::Scale9Sprite* backgroundSprite) {
    return initAutoreleased(new ControlButton(), [&](ControlButton* button) {
        return button->initWithLabelAndBackgroundSprite(label, backgroundSprite);
    });
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    return create(Label::createWithSystemFont(title, fontName, fontSize), ui::Scale9Sprite::create());
}

bool ControlButton::initWithLabelAndBackgroundSprite(Node* label, ui::Scale9Sprite* backgroundSprite) {
    if (!Control::init()) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // Only a node that is a LabelProtocol supplies the normal title. Any non-null node still
    // becomes the normal title label, and its current colour becomes the normal title colour.
    if (auto* text = dynamic_cast<LabelProtocol*>(label)) _titles[kNormal] = text->getString();
    if (label) {
        _titleColors[kNormal] = label->getColor();
        _titleLabels.insert(kNormal, label);
    }
    if (backgroundSprite) _backgrounds.insert(kNormal, backgroundSprite);
    // The first layout adds the normal label and background as children and sizes the button.
    needsLayout();
    return true;
}

void ControlButton::setHighlighted(bool highlighted) {
    RefHold hold(this);  // the layout runs the handlers of the parts
    Control::setHighlighted(highlighted);
    // The zoom shows only while a touch has the button pushed, so a highlight set from code keeps
    // the scale at 1. With the default ratio of 1.1, a pressed button grows by a tenth. When
    // zooming is off, the scale is left as it is.
    if (_zoomOnTouchDown) setScale(_highlighted && _pushed ? _scaleRatio : 1.0f);
}

void ControlButton::hide(WeakPtr<Node>& shown, Node* keep) {
    Node* old = shown.get();
    // When the node to keep is the one already shown, nothing changes. Otherwise the weak
    // reference is cleared first, and the old node is removed only while it is still this button's
    // child, so a node moved to another parent stays there.
    if (old == keep) return;
    shown = nullptr;
    if (old && old->getParent() == this) removeChild(old, true);
}

void ControlButton::show(WeakPtr<Node>& shown, Node* node, int z) {
    hide(shown, node);
    // A node shown elsewhere stays there.
    if (!node || shown.get() == node || node->getParent()) return;
    // The label is added at z 1 and the background at z 0, so the label draws above the
    // background.
    addChild(node, z);
    shown = node;
}

void ControlButton::needsLayout() {
    // Setting the label's text may lay the button out again.
    // The parts' exit and enter handlers may change the button or let it go.
    RefHold hold(this);
    ScopedFlag layout(_inLayout);
    // A layout started while one is already running, such as one set off by the label's setString
    // below, returns at once and leaves the work to the outer layout.
    if (!layout.entered()) return;
    // The parts shown leave first; what to show is read after their handlers.
    hide(_shownLabel, getTitleLabelForState(getState()));
    hide(_shownBackground, getBackgroundSpriteForState(getState()));
    // The state and its parts are fetched anew here; the lookups above only decided which shown
    // node to keep.
    const State state = getState();
    Node* label = getTitleLabelForState(state);
    ui::Scale9Sprite* background = getBackgroundSpriteForState(state);
    // Both parts are held so that handlers run while one is added cannot free the other before it
    // is shown and styled.
    RefHold holdLabel(label), holdBackground(background);
    show(_shownLabel, label, 1);
    show(_shownBackground, background, 0);
    if (label) {
        if (auto* text = dynamic_cast<LabelProtocol*>(label)) text->setString(getTitleForState(state));
        label->setColor(getTitleColorForState(state));
        label->setAnchorPoint(_labelAnchorPoint);
    }

    // A 100x20 label with the default margins of 24 and 12 gives 148x44; a preferred size of
    // 160x30 then raises this to 160x44. Without adjustBackgroundImage, the label's own size is
    // compared with the preferred size.
    Size size = label ? label->getContentSize() : Size();
    if (_adjustBackgroundImage) {
        size.width += 2.0f * static_cast<float>(_marginH);
        size.height += 2.0f * static_cast<float>(_marginV);
    }
    size.width = std::max(size.width, _preferredSize.width);
    size.height = std::max(size.height, _preferredSize.height);
    if (background) {
        background->setPreferredSize(size);
        background->setPosition(size.width / 2, size.height / 2);
    }
    // The background is centred in the button, and the label sits at its anchor fraction of the
    // size, so an anchor of 0.5,0.5 centres the label too.
    if (label) label->setPosition(size.width * _labelAnchorPoint.x, size.height * _labelAnchorPoint.y);
    setContentSize(size);
}

void ControlButton::setTitleForState(const std::string& title, State state) {
    _titles[key(state)] = title;
    needsLayout();
}

std::string ControlButton::getTitleForState(State state) const { return forState(_titles, state, std::string()); }

void ControlButton::setTitleColorForState(const Color3B& color, State state) {
    _titleColors[key(state)] = color;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(State state) const {
    return forState(_titleColors, state, Color3B(255, 255, 255));
}

void ControlButton::setTitleLabelForState(Node* label, State state) {
    if (!acceptsBelow(label)) return;
    RefHold hold(this);  // the label replaced may be the button's last owner
    // A null label erases the state's own entry, so the state falls back to the normal state's
    // label.
    if (label)
        _titleLabels.insert(key(state), label);
    else
        _titleLabels.erase(key(state));
    needsLayout();
}

Node* ControlButton::getTitleLabelForState(State state) const {
    return forState(_titleLabels, state, static_cast<Node*>(nullptr));
}

void ControlButton::setTitleTTFForState(const std::string& fontName, State state) {
    // On a state without its own label, this changes the normal state's label, because the lookup
    // falls back to it.
    if (auto* label = dynamic_cast<Label*>(getTitleLabelForState(state))) label->setSystemFontName(fontName);
    needsLayout();
}

std::string ControlButton::getTitleTTFForState(State state) const {
    auto* label = dynamic_cast<Label*>(getTitleLabelForState(state));
    return label ? label->getSystemFontName() : std::string();
}

void ControlButton::setTitleTTFSizeForState(float size, State state) {
    if (auto* label = dynamic_cast<Label*>(getTitleLabelForState(state))) label->setSystemFontSize(size);
    needsLayout();
}

float ControlButton::getTitleTTFSizeForState(State state) const {
    auto* label = dynamic_cast<Label*>(getTitleLabelForState(state));
    return label ? label->getSystemFontSize() : 0.0f;
}

void ControlButton::setTitleBMFontForState(const std::string& fntFile, State state) {
    // Nothing changes when the bitmap-font label cannot be made; otherwise the new label replaces
    // the state's label through the usual setter and its checks.
    if (Label* label = Label::createWithBMFont(fntFile, getTitleForState(state)))
        setTitleLabelForState(label, state);
}

std::string ControlButton::getTitleBMFontForState(State state) const {
    auto* label = dynamic_cast<Label*>(getTitleLabelForState(state));
    return label ? label->getBMFontFilePath() : std::string();
}

void ControlButton::setBackgroundSpriteForState(ui::Scale9Sprite* sprite, State state) {
    if (!acceptsBelow(sprite)) return;
    RefHold hold(this);  // the sprite replaced may be the button's last owner
    if (sprite)
        _backgrounds.insert(key(state), sprite);
    else
        _backgrounds.erase(key(state));
    needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, State state) {
    // A null frame is ignored and does not remove the state's background.
    if (frame) setBackgroundSpriteForState(ui::Scale9Sprite::createWithSpriteFrame(frame), state);
}

ui::Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) const {
    return forState(_backgrounds, state, static_cast<ui::Scale9Sprite*>(nullptr));
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
    _adjustBackgroundImage = adjust;
    needsLayout();
}

void ControlButton::setPreferredSize(const Size& size) {
    _preferredSize = size;
    needsLayout();
}

void ControlButton::setLabelAnchorPoint(const Vec2& point) {
    _labelAnchorPoint = point;
    needsLayout();
}

void ControlButton::setMargins(int marginH, int marginV) {
    _marginH = marginH;
    _marginV = marginV;
    needsLayout();
}

bool ControlButton::onTouchBegan(Touch* touch, Event*) {
    // A second touch is refused while one already has the button pushed, so only one touch drives
    // the button at a time.
    if (!acceptsTouch(touch) || _pushed) return false;
    _pushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(EventType::TOUCH_DOWN);
    return true;
}

void ControlButton::onTouchMoved(Touch* touch, Event*) {
    // Drags are ignored on a disabled or selected button, or once no touch has it pushed.
    if (!_enabled || !_pushed || _selected) return;
    const bool inside = isTouchInside(touch);
    // A change in the highlight marks a crossing. Inside and not yet highlighted means the touch
    // has just come back in (DRAG_ENTER); outside and still highlighted means it has just left
    // (DRAG_EXIT).
    if (inside && !_highlighted) {
        setHighlighted(true);
        sendActionsForControlEvents(EventType::DRAG_ENTER);
    } else if (inside) {
        sendActionsForControlEvents(EventType::DRAG_INSIDE);
    } else if (_highlighted) {
        setHighlighted(false);
        sendActionsForControlEvents(EventType::DRAG_EXIT);
    } else {
        sendActionsForControlEvents(EventType::DRAG_OUTSIDE);
    }
}

void ControlButton::onTouchEnded(Touch* touch, Event*) {
    // Push and highlight are cleared before the event is sent, so handlers see the button
    // unhighlighted; the inside test uses the touch's final location.
    _pushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? EventType::TOUCH_UP_INSIDE : EventType::TOUCH_UP_OUTSIDE);
}

void ControlButton::onTouchCancelled(Touch*, Event*) {
    // A cancel ends the press like a normal end but sends TOUCH_CANCEL whatever the touch's
    // position.
    _pushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(EventType::TOUCH_CANCEL);
}

}  // namespace extension
}  // namespace mg
