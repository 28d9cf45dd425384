#pragma once
#include "engine/2d/Node.h"

namespace mg {
class SpriteFrame;

// A node that shows a sprite frame. Nothing is drawn: the sprite keeps the
// frame it displays and whether it is flipped.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    // Retains the new frame and releases the old one.
    virtual void setSpriteFrame(SpriteFrame* frame);
    virtual SpriteFrame* getSpriteFrame() const { return _spriteFrame; }
    virtual bool isFrameDisplayed(SpriteFrame* frame) const { return frame && frame == _spriteFrame; }

    void setFlippedX(bool flippedX) { _flippedX = flippedX; }
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flippedY) { _flippedY = flippedY; }
    bool isFlippedY() const { return _flippedY; }

protected:
    Sprite() = default;
    ~Sprite() override;

    SpriteFrame* _spriteFrame = nullptr;
    bool _flippedX = false;
    bool _flippedY = false;
};

}  // namespace mg
