/*
 * Builds a menu item from up to three image nodes, each kept in a retained slot, and shows at most
 * one of them at a time. Every setter goes through setImage, which passes the slot to holdChild
 * and, if the image landed in the slot, anchors it at the bottom-left and refreshes visibility.
 * Only the normal image sets the item's content size. Selection and enable changes call the base
 * class first, so updateImagesVisibility reads the already updated _enabled and _selected flags.
 */
#include "engine/2d/menus/MenuItemSprite.h"

#include "engine/2d/nodes/HeldChild.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/RefHold.h"

namespace mg {

MenuItemSprite* MenuItemSprite::create(Node* normalSprite, Node* selectedSprite, Node* disabledSprite,
                                       const Callback& callback) {
    return initAutoreleased(new MenuItemSprite(), [&](MenuItemSprite* item) {
        item->_callback = callback;
        item->init();
        item->setNormalImage(normalSprite);
        item->setSelectedImage(selectedSprite);
        item->setDisabledImage(disabledSprite);
        return true;
    });
}

MenuItemSprite::~MenuItemSprite() {
    for (Node* image : {_normalImage, _selectedImage, _disabledImage})
        if (image) image->release();
}

void MenuItemSprite::setImage(Node*& slot, Node* image, int z) {
    RefHold hold(this);  // the old image may be the item's last owner
    // A false answer from holdChild ends the call with visibility left as it was.
    if (!holdChild(this, slot, image, z)) return;
    if (image && slot == image) image->setAnchorPoint(Vec2::ZERO);
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    RefHold hold(this);
    setImage(_normalImage, image, 0);
    if (image && image == _normalImage) setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { setImage(_selectedImage, image, 0); }
void MenuItemSprite::setDisabledImage(Node* image) { setImage(_disabledImage, image, 0); }

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = _normalImage;
    // Disabled wins over selected. Disabled and selected with a disabled image shows
    // _disabledImage; disabled without one falls back to the normal image; selected without a
    // selected image also shows the normal image.
    if (!_enabled && _disabledImage) shown = _disabledImage;
    else if (_enabled && _selected && _selectedImage) shown = _selectedImage;
    for (Node* image : {_normalImage, _selectedImage, _disabledImage})
        if (image) image->setVisible(image == shown);
}

}  // namespace mg
