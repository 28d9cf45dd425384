/*
 * Creates sprites and changes the frame they show, holding a reference to that frame until it is
 * replaced or the sprite is destroyed.
 */
#include "engine/2d/Sprite.h"

#include "engine/2d/SpriteFrame.h"
#include "engine/base/Macros.h"

namespace mg {

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    if (sprite->init()) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    // Null when create fails; the frame is set only on a sprite that was made.
    if (sprite) sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite::~Sprite() { MG_SAFE_RELEASE(_spriteFrame); }

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Setting the same frame again changes nothing.
    if (frame == _spriteFrame) return;
    MG_SAFE_RETAIN(frame);
    MG_SAFE_RELEASE(_spriteFrame);
    _spriteFrame = frame;
    // A null frame drops the old frame but leaves the content size as it was.
    if (frame) setContentSize(frame->getOriginalSize());
}

}  // namespace mg
