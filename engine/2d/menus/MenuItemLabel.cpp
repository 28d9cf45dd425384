/*
 * Wraps one label node as a menu item. create stores the callback, initialises the item and passes
 * the label to setLabel, which retains it, adds it as a child anchored at its bottom-left corner,
 * and copies its size and colour. setString only reaches labels that implement LabelProtocol, then
 * refits the item to the label. setEnabled swaps the label's colour between the disabled colour
 * and _colorBackup.
 */
#include "engine/2d/menus/MenuItemLabel.h"

#include "engine/2d/labels/LabelProtocol.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/RefHold.h"
#include "engine/base/ReplaceRetained.h"

namespace mg {

MenuItemLabel* MenuItemLabel::create(Node* label, const Callback& callback) {
    return initAutoreleased(new MenuItemLabel(), [&](MenuItemLabel* item) {
        item->_callback = callback;
        item->init();
        item->setLabel(label);
        return true;
    });
}

MenuItemLabel::~MenuItemLabel() {
    if (_label) _label->release();
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == _label || !acceptsBelow(label)) return;
    // The old label, or its exit handlers, may drop the item's last owner or
    // the new label's; when those handlers set another label, theirs stands.
    RefHold hold(this), holdLabel(label);
    Node* old = _label;
    if (old) removeChild(old, true);
    if (_label != old) return;
    replaceRetained(_label, label);
    if (!label) return;
    label->setAnchorPoint(Vec2::ZERO);
    addChild(label);
    _colorBackup = label->getColor();
    setContentSize(label->getContentSize());
}

void MenuItemLabel::setString(const std::string& text) {
    auto* label = dynamic_cast<LabelProtocol*>(_label);
    if (!label) return;
    label->setString(text);
    setContentSize(_label->getContentSize());
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Only a real change of state touches the colour: disabling twice would otherwise save the
    // disabled grey as the backup, and enabling would then restore grey.
    if (enabled != _enabled && _label) {
        if (!enabled) {
            _colorBackup = _label->getColor();
            _label->setColor(_disabledColor);
        } else {
            _label->setColor(_colorBackup);
        }
    }
    MenuItem::setEnabled(enabled);
}

}  // namespace mg
