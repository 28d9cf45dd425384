/*
 * Builds sprites for the pickers, from a cached sprite frame or as a blank sprite of a given size.
 * The other two helpers give a sprite's box and a touch in the same space, its parent's, so the
 * two can be compared directly.
 */
#include "engine/extension/PickerSprites.h"

#include "engine/2d/nodes/Sprite.h"
#include "engine/2d/nodes/SpriteFrameCache.h"
#include "engine/runtime/Touch.h"

namespace mg {
namespace extension {

Sprite* pickerSprite(Node* target, const std::string& frameName, const Vec2& pos, const Size& blankSize) {
    Sprite* sprite = nullptr;
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName))
        sprite = Sprite::createWithSpriteFrame(frame);
    // Reached when the cache has no frame of that name or the sprite could not be made from it;
    // blankSize then sets the size.
    if (!sprite) {
        sprite = Sprite::create();
        sprite->setContentSize(blankSize);
    }
    // With the anchor at zero, pos is the lower left corner, so the bounding box starts at pos.
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setPosition(pos);
    if (target) target->addChild(sprite);
    return sprite;
}

Rect pickerBox(const Sprite* sprite) { return sprite->getBoundingBox(); }

Vec2 pickerTouch(const Sprite* sprite, Touch* touch) {
    const Node* parent = sprite->getParent();
    return parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

}  // namespace extension
}  // namespace mg
