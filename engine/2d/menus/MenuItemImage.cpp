/*
 * Builds sprite items from file names or sprite frames. Each one becomes a Sprite, handed to the
 * MenuItemSprite setter for its state.
 */
#include "engine/2d/menus/MenuItemImage.h"

#include "engine/2d/nodes/Sprite.h"
#include "engine/base/InitAutoreleased.h"

namespace mg {
namespace {

// Only an empty name skips loading. Any other name goes to Sprite::create, whose result is passed
// on as it is.
Sprite* imageFrom(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }

}  // namespace

MenuItemImage* MenuItemImage::create() {
    return initAutoreleased(new MenuItemImage(), [](MenuItemImage* item) { return item->init(); });
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const Callback& callback) {
    // The item is made and initialised first. The callback then goes into the inherited field, and
    // the three state images follow.
    MenuItemImage* item = create();
    item->_callback = callback;
    item->setNormalImage(imageFrom(normalImage));
    item->setSelectedImage(imageFrom(selectedImage));
    item->setDisabledImage(imageFrom(disabledImage));
    return item;
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    // The frame becomes a new Sprite each call, replacing the normal image; the selected and
    // disabled setters below work the same way.
    if (frame) setNormalImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    if (frame) setSelectedImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    if (frame) setDisabledImage(Sprite::createWithSpriteFrame(frame));
}

}  // namespace mg
