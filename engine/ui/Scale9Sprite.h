#pragma once
#include <string>

#include "engine/2d/nodes/Node.h"
#include "engine/base/Types.h"
#include "engine/math/Rect.h"

namespace mg {
class Sprite;
class SpriteFrame;

namespace ui {

// A sprite cut in nine by its cap insets so that it stretches to a preferred
// size with its corners whole. It holds its inner sprite (made from a file, a
// sprite frame or a frame name, or given), the insets as a rectangle and as
// four margins, the original size of the picture, flips, blending and a
// normal or gray state. Anything that names no picture leaves it unchanged
// and answers false (or null).
class Scale9Sprite : public Node {
public:
    enum class State { NORMAL = 0, GRAY };

    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& rect);
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* spriteFrame);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& spriteFrameName);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& spriteFrameName, const Rect& capInsets);
    Scale9Sprite();
    ~Scale9Sprite() override;

    bool init() override;
    bool init(Sprite* sprite, const Rect& rect, const Rect& capInsets);
    bool init(Sprite* sprite, const Rect& rect, bool rotated, const Rect& capInsets);
    bool init(Sprite* sprite, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize,
              const Rect& capInsets);
    bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithFile(const Rect& capInsets, const std::string& file);
    bool initWithFile(const std::string& file);
    bool initWithSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets);
    bool initWithSpriteFrame(SpriteFrame* spriteFrame);
    bool initWithSpriteFrameName(const std::string& spriteFrameName, const Rect& capInsets);
    bool initWithSpriteFrameName(const std::string& spriteFrameName);
    // Takes the sprite's picture: the rectangle (the sprite's own when empty)
    // and the original size (the rectangle's when zero).
    bool updateWithSprite(Sprite* sprite, const Rect& rect, bool rotated, const Rect& capInsets);
    bool updateWithSprite(Sprite* sprite, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize,
                          const Rect& capInsets);
    void setSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets = Rect::ZERO);
    // A new nine-slice sprite of the same picture with other cap insets; null without a picture.
    Scale9Sprite* resizableSpriteWithCapInsets(const Rect& capInsets) const;

    Sprite* getSprite() const { return _sprite; }
    const Size& getOriginalSize() const { return _originalSize; }
    // The size to stretch to: the content size.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return _contentSize; }
    // The cap insets; the four margins follow from them and the original size.
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return _capInsets; }
    void setInsetLeft(float inset);
    float getInsetLeft() const { return _insetLeft; }
    void setInsetTop(float inset);
    float getInsetTop() const { return _insetTop; }
    void setInsetRight(float inset);
    float getInsetRight() const { return _insetRight; }
    void setInsetBottom(float inset);
    float getInsetBottom() const { return _insetBottom; }

    void setScale9Enabled(bool enabled) { _scale9Enabled = enabled; }
    bool isScale9Enabled() const { return _scale9Enabled; }
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedY() const { return _flippedY; }
    // A value outside the enumeration fails an assertion and changes nothing.
    void setState(State state);
    State getState() const { return _state; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void disableCascadeColor() { setCascadeColorEnabled(false); }
    void disableCascadeOpacity() { setCascadeOpacityEnabled(false); }

protected:
    // Sets the margins from the cap insets, or the cap insets from the margins.
    void marginsFromInsets();
    void insetsFromMargins();

    Sprite* _sprite = nullptr;  // retained
    Rect _spriteRect;
    bool _spriteRotated = false;
    Vec2 _offset;
    Size _originalSize;
    Rect _capInsets;
    float _insetLeft = 0.0f;
    float _insetTop = 0.0f;
    float _insetRight = 0.0f;
    float _insetBottom = 0.0f;
    bool _scale9Enabled = true;
    bool _flippedX = false;
    bool _flippedY = false;
    State _state = State::NORMAL;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace ui
}  // namespace mg
