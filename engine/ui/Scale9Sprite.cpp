/*
 * Builds nine-slice sprites. Every factory passes an initialiser to made, and every file, frame
 * and frame-name initialiser ends in updateWithSprite. That call retains the sprite, records its
 * rect, rotation, offset and original size, sets the content size to the original size and applies
 * the cap insets. The insets are kept twice, as a rect and as four margins measured from the edges
 * of the original size. setCapInsets derives the margins, and each margin setter derives the rect.
 */
#include "engine/ui/Scale9Sprite.h"

#include "engine/2d/nodes/Sprite.h"
#include "engine/2d/nodes/SpriteFrame.h"
#include "engine/2d/nodes/SpriteFrameCache.h"
#include "engine/base/AutoreleasedIf.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/base/ReplaceRetained.h"
#include "engine/ui/EnumRange.h"

namespace mg {
namespace ui {
namespace {

// A new nine-slice sprite that the initialiser fills; null when it answers false.
template <class Init>
Scale9Sprite* made(Init init) {
    auto* sprite = new Scale9Sprite();
    return autoreleasedIf(sprite, init(sprite));
}

Sprite* spriteOf(const std::string& file, const Rect& rect) {
    // An empty name gives no sprite, so updateWithSprite answers false.
    if (file.empty()) return nullptr;
    // A zero rect means the whole file.
    return rect.equals(Rect::ZERO) ? Sprite::create(file) : Sprite::create(file, rect);
}

}  // namespace

Scale9Sprite* Scale9Sprite::create() { return made([](Scale9Sprite* s) { return s->init(); }); }

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    return made([&](Scale9Sprite* s) { return s->initWithFile(file, rect, capInsets); });
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) {
    return made([&](Scale9Sprite* s) { return s->initWithFile(capInsets, file); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect) {
    return made([&](Scale9Sprite* s) { return s->initWithFile(file, rect); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    return made([&](Scale9Sprite* s) { return s->initWithFile(file); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* spriteFrame) {
    return made([&](Scale9Sprite* s) { return s->initWithSpriteFrame(spriteFrame); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets) {
    return made([&](Scale9Sprite* s) { return s->initWithSpriteFrame(spriteFrame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& spriteFrameName) {
    return made([&](Scale9Sprite* s) { return s->initWithSpriteFrameName(spriteFrameName); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& spriteFrameName, const Rect& capInsets) {
    return made([&](Scale9Sprite* s) { return s->initWithSpriteFrameName(spriteFrameName, capInsets); });
}

// The anchor sits at the centre of the content size.
Scale9Sprite::Scale9Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Scale9Sprite::~Scale9Sprite() { MG_SAFE_RELEASE(_sprite); }

// Sets up a node with no sprite; later calls to updateWithSprite or setSpriteFrame fill it.
bool Scale9Sprite::init() { return Node::init(); }

bool Scale9Sprite::init(Sprite* sprite, const Rect& rect, const Rect& capInsets) {
    return updateWithSprite(sprite, rect, false, capInsets);
}

bool Scale9Sprite::init(Sprite* sprite, const Rect& rect, bool rotated, const Rect& capInsets) {
    return updateWithSprite(sprite, rect, rotated, capInsets);
}

bool Scale9Sprite::init(Sprite* sprite, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize,
                        const Rect& capInsets) {
    return updateWithSprite(sprite, rect, rotated, offset, originalSize, capInsets);
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
    // If spriteOf gives null, this init answers false.
    return updateWithSprite(spriteOf(file, rect), rect, false, capInsets);
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect) {
    return initWithFile(file, rect, Rect::ZERO);
}

bool Scale9Sprite::initWithFile(const Rect& capInsets, const std::string& file) {
    // Only the argument order differs: the rect stays zero, so the whole file is used.
    return initWithFile(file, Rect::ZERO, capInsets);
}

bool Scale9Sprite::initWithFile(const std::string& file) { return initWithFile(file, Rect::ZERO, Rect::ZERO); }

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets) {
    // A null frame answers false and leaves any current sprite in place.
    if (!spriteFrame) return false;
    return updateWithSprite(Sprite::createWithSpriteFrame(spriteFrame), spriteFrame->getRect(),
                            spriteFrame->isRotated(), spriteFrame->getOffset(), spriteFrame->getOriginalSize(),
                            capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* spriteFrame) { return initWithSpriteFrame(spriteFrame, Rect::ZERO); }

bool Scale9Sprite::initWithSpriteFrameName(const std::string& spriteFrameName, const Rect& capInsets) {
    // A null frame from the cache ends at the null check in initWithSpriteFrame.
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(spriteFrameName), capInsets);
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& spriteFrameName) {
    return initWithSpriteFrameName(spriteFrameName, Rect::ZERO);
}

bool Scale9Sprite::updateWithSprite(Sprite* sprite, const Rect& rect, bool rotated, const Rect& capInsets) {
    // A zero original size makes the full call fall back to the rect's size.
    return updateWithSprite(sprite, rect, rotated, Vec2::ZERO, Size::ZERO, capInsets);
}

bool Scale9Sprite::updateWithSprite(Sprite* sprite, const Rect& rect, bool rotated, const Vec2& offset,
                                    const Size& originalSize, const Rect& capInsets) {
    if (!sprite) return false;
    // Held because releasing the old sprite may drop the last owner of this node.
    RefHold hold(this);  // the old sprite may be this node's last owner
    replaceRetained(_sprite, sprite);
    // A zero rect takes the sprite's own texture rect.
    _spriteRect = rect.equals(Rect::ZERO) ? sprite->getTextureRect() : rect;
    _spriteRotated = rotated;
    _offset = offset;
    // With a zero original size and a 40 by 30 rect, the original size becomes 40 by 30.
    _originalSize = originalSize.width > 0.0f && originalSize.height > 0.0f ? originalSize : _spriteRect.size;
    setContentSize(_originalSize);
    // Must come after _originalSize is set, because the margins are measured from it.
    setCapInsets(capInsets);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets) {
    // The result is ignored, so a null frame leaves the sprite unchanged.
    initWithSpriteFrame(spriteFrame, capInsets);
}

Scale9Sprite* Scale9Sprite::resizableSpriteWithCapInsets(const Rect& capInsets) const {
    if (!_sprite) return nullptr;
    // A new sprite on the same texture, rect and rotation, so the new nine-slice sprite does not
    // share _sprite.
    Sprite* copy = Sprite::createWithTexture(_sprite->getTexture(), _spriteRect, _spriteRotated);
    // Returns null when updateWithSprite fails, for example when the new sprite is null.
    return made([&](Scale9Sprite* s) {
        return s->updateWithSprite(copy, _spriteRect, _spriteRotated, _offset, _originalSize, capInsets);
    });
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    _capInsets = capInsets;
    marginsFromInsets();
}

void Scale9Sprite::marginsFromInsets() {
    _insetLeft = _capInsets.origin.x;
    _insetTop = _capInsets.origin.y;
    // With an original size of 100 by 60 and insets (10, 5, 70, 40), the margins are left 10, top
    // 5, right 20 and bottom 15.
    _insetRight = _originalSize.width - _insetLeft - _capInsets.size.width;
    _insetBottom = _originalSize.height - _insetTop - _capInsets.size.height;
}

void Scale9Sprite::insetsFromMargins() {
    // The inverse of marginsFromInsets: from the example above, setting the right margin to 30
    // gives an inset width of 100 - 10 - 30 = 60.
    _capInsets = Rect(_insetLeft, _insetTop, _originalSize.width - _insetLeft - _insetRight,
                      _originalSize.height - _insetTop - _insetBottom);
}

void Scale9Sprite::setInsetLeft(float inset) {
    _insetLeft = inset;
    insetsFromMargins();
}

void Scale9Sprite::setInsetTop(float inset) {
    _insetTop = inset;
    insetsFromMargins();
}

void Scale9Sprite::setInsetRight(float inset) {
    _insetRight = inset;
    insetsFromMargins();
}

void Scale9Sprite::setInsetBottom(float inset) {
    _insetBottom = inset;
    insetsFromMargins();
}

void Scale9Sprite::setState(State state) {
    // Only NORMAL through GRAY are taken; any other value keeps the old state.
    MG_ASSERT_RETURN(inRange(state, State::NORMAL, State::GRAY), "Invalid state.");
    _state = state;
}

}  // namespace ui
}  // namespace mg
