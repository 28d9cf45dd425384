/*
 * Builds sprites from files, textures, sprite frames or frame names, and keeps each sprite's quad
 * of four vertices (position, texture coordinate and colour) in step with its texture rectangle,
 * flips, offset and displayed colour. setTextureRect is the hub: it stores the rectangle,
 * recomputes the texture coordinates and then the vertex offsets, and both flips and frame changes
 * go back through it. A sprite in a SpriteBatchNode takes the batch's texture atlas, marks itself
 * dirty when its quad changes so updateTransform copies the quad into its atlas slot, and tells
 * the batch when sprite children join, leave or reorder. The texture, frame and atlas are retained
 * and released on destruction.
 */
#include "engine/2d/nodes/Sprite.h"

#include <cstdio>
#include <utility>

#include "engine/2d/nodes/Animation.h"
#include "engine/2d/nodes/AnimationCache.h"
#include "engine/2d/nodes/AnimationFrame.h"
#include "engine/2d/nodes/SpriteBatchNode.h"
#include "engine/2d/nodes/SpriteFrame.h"
#include "engine/2d/nodes/SpriteFrameCache.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"
#include "engine/renderer/TextureCache.h"
#include "engine/runtime/Director.h"

namespace mg {
namespace {

Texture2D* textureOfFile(const std::string& filename) {
    // An empty name yields null without asking the texture cache.
    return filename.empty() ? nullptr : Director::getInstance()->getTextureCache()->addImage(filename);
}

Rect wholeTexture(const Texture2D* texture) {
    // The whole texture's content size from the origin; a null texture gives a zero rectangle.
    return texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
}

}  // namespace

Sprite* Sprite::create() {
    return initAutoreleased(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& filename) {
    return initAutoreleased(new Sprite(), [&](Sprite* s) { return s->initWithFile(filename, nullptr); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return initAutoreleased(new Sprite(), [&](Sprite* s) { return s->initWithFile(filename, &rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWithTexture(texture, wholeTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) {
        log("Sprite::createWithTexture: no texture");
        return nullptr;
    }
    return initAutoreleased(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite::createWithSpriteFrame: no sprite frame");
        return nullptr;
    }
    Sprite* sprite = create();
    // setSpriteFrame then supplies the texture, rectangle and offset.
    if (sprite) sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log("Sprite::createWithSpriteFrameName: no sprite frame named '%s'", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

Sprite::~Sprite() {
    // A sprite still in a batch is unlisted before its references go, so the batch keeps no
    // pointer to it.
    if (SpriteBatchNode* batch = _batchNode.get()) batch->forgetSprite(this);
    MG_SAFE_RELEASE(_spriteFrame);
    MG_SAFE_RELEASE(_texture);
    MG_SAFE_RELEASE(_textureAtlas);
}

// A textureless sprite with a zero rectangle.
bool Sprite::init() { return initWithTexture(nullptr, Rect::ZERO, false); }

bool Sprite::initWithFile(const std::string& filename, const Rect* rect) {
    Texture2D* texture = textureOfFile(filename);
    // A missing file fails init; with no rectangle given, the whole texture is used.
    return texture && initWithTexture(texture, rect ? *rect : wholeTexture(texture), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    // Colours start white; updateColor overwrites them only when opacity-modify actually changes.
    _quad.bl.colors = _quad.br.colors = _quad.tl.colors = _quad.tr.colors = Color4B::WHITE;
    setTexture(texture);
    // The untrimmed size is the rectangle's size, so the content size matches the rectangle.
    setTextureRect(rect, rotated, rect.size);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// ---------------------------------------------------------------- texture

void Sprite::setTexture(const std::string& filename) {
    setTexture(textureOfFile(filename));
    // The rectangle resets to the whole new texture; a missing file leaves a textureless sprite
    // with a zero rectangle.
    setTextureRect(wholeTexture(_texture));
}

void Sprite::setTexture(Texture2D* texture) {
    // In a batch, any texture other than the batch's is refused and the current one kept; null is
    // allowed.
    MG_ASSERT_RETURN(!_batchNode || !texture || texture == _batchNode->getTexture(),
                     "Sprite: a batched sprite uses the batch's texture");
    if (texture != _texture) {
        // Retaining before releasing leaves the new texture counted before the old one is let go.
        MG_SAFE_RETAIN(texture);
        MG_SAFE_RELEASE(_texture);
        _texture = texture;
    }
    // The blend function is chosen again even when the texture is unchanged.
    updateBlendFunc();
}

void Sprite::updateBlendFunc() {
    // A null texture counts as not premultiplied.
    const bool premultiplied = _texture && _texture->hasPremultipliedAlpha();
    _blendFunc = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    setOpacityModifyRGB(premultiplied);
}

// Not rotated, with the content size equal to the rectangle's size.
void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rectRotated = rotated;
    // The content size and rectangle are both set before updateOffset, which reads both.
    setContentSize(untrimmedSize);
    setVertexRect(rect);
    setTextureCoords(rect);
    updateOffset();
}

void Sprite::setVertexRect(const Rect& rect) { _rect = rect; }

void Sprite::updateOffset() {
    Vec2 relative = _unflippedOffsetPositionFromCenter;
    if (_flippedX) relative.x = -relative.x;
    if (_flippedY) relative.y = -relative.y;
    // Centres the rectangle in the content size: with content 100 x 80, a 60 x 40 rectangle and no
    // offset, the quad spans (20, 20) to (80, 60). With an offset of (5, 0) and a flip in x, the
    // left edge moves to 15.
    _offsetPosition.x = relative.x + (_contentSize.width - _rect.size.width) / 2;
    _offsetPosition.y = relative.y + (_contentSize.height - _rect.size.height) / 2;
    const float x1 = _offsetPosition.x, y1 = _offsetPosition.y;
    const float x2 = x1 + _rect.size.width, y2 = y1 + _rect.size.height;
    _quad.bl.vertices = Vec3(x1, y1, 0);
    _quad.br.vertices = Vec3(x2, y1, 0);
    _quad.tl.vertices = Vec3(x1, y2, 0);
    _quad.tr.vertices = Vec3(x2, y2, 0);
    // Only a batched sprite marks itself dirty, so updateTransform copies the changed quad into
    // the atlas.
    if (_batchNode) setDirty(true);
}

void Sprite::setTextureCoords(const Rect& rect) {
    // A batched sprite takes its coordinates from the batch's texture.
    const Texture2D* texture = _batchNode ? _batchNode->getTexture() : _texture;
    // With no texture, or one with no pixels, the coordinates stay as they were, which also avoids
    // dividing by zero.
    if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) return;
    const float wide = static_cast<float>(texture->getPixelsWide());
    const float high = static_cast<float>(texture->getPixelsHigh());
    // A rotated rectangle lies a quarter turn round in the texture.
    const float w = _rectRotated ? rect.size.height : rect.size.width;
    const float h = _rectRotated ? rect.size.width : rect.size.height;
    // For a 256 x 128 texture and an unrotated rectangle at (64, 32) of size 32 x 16: left 0.25,
    // right 0.375, top 0.25, bottom 0.375.
    float left = rect.origin.x / wide, right = (rect.origin.x + w) / wide;
    float top = rect.origin.y / high, bottom = (rect.origin.y + h) / high;
    // Because the texture axes are turned, a flip in x swaps top and bottom and a flip in y swaps
    // left and right, and the corners take their coordinates a quarter turn round.
    if (_rectRotated) {
        if (_flippedX) std::swap(top, bottom);
        if (_flippedY) std::swap(left, right);
        _quad.bl.texCoords = {left, top};
        _quad.br.texCoords = {left, bottom};
        _quad.tl.texCoords = {right, top};
        _quad.tr.texCoords = {right, bottom};
    } else {
        if (_flippedX) std::swap(left, right);
        if (_flippedY) std::swap(top, bottom);
        _quad.bl.texCoords = {left, bottom};
        _quad.br.texCoords = {right, bottom};
        _quad.tl.texCoords = {left, top};
        _quad.tr.texCoords = {right, top};
    }
}

void Sprite::setFlippedX(bool flippedX) {
    if (_flippedX == flippedX) return;
    _flippedX = flippedX;
    // Re-applies the current rectangle, so both the texture coordinates and the offsets take the
    // flip into account.
    setTextureRect(_rect, _rectRotated, _contentSize);
}

void Sprite::setFlippedY(bool flippedY) {
    if (_flippedY == flippedY) return;
    _flippedY = flippedY;
    setTextureRect(_rect, _rectRotated, _contentSize);
}

// ---------------------------------------------------------------- frames

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    MG_ASSERT_RETURN(frame != nullptr, "Sprite: no sprite frame of that name");
    setSpriteFrame(frame);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Setting the same frame does nothing; a null frame releases the old one and keeps the current
    // texture and rectangle.
    if (frame == _spriteFrame) return;
    MG_SAFE_RETAIN(frame);
    MG_SAFE_RELEASE(_spriteFrame);
    _spriteFrame = frame;
    if (!frame) return;
    _unflippedOffsetPositionFromCenter = frame->getOffset();
    Texture2D* texture = frame->getTexture() ? frame->getTexture() : textureOfFile(frame->getTextureFilename());
    // A batched sprite keeps the batch's texture even when the frame names another.
    if (texture && texture != _texture && !_batchNode) setTexture(texture);
    // The frame's original size becomes the content size, so a trimmed frame keeps its untrimmed
    // size and updateOffset places the rectangle from the centre plus the frame's offset.
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setDisplayFrameWithAnimationName(const std::string& animationName, ssize_t frameIndex) {
    MG_ASSERT_RETURN(!animationName.empty(), "Sprite: no animation name");
    Animation* animation = AnimationCache::getInstance()->getAnimation(animationName);
    MG_ASSERT_RETURN(animation != nullptr, "Sprite: no animation of that name");
    const auto& frames = animation->getFrames();
    // The index must lie within the animation's frames, from 0 to size - 1.
    MG_ASSERT_RETURN(frameIndex >= 0 && frameIndex < frames.size(),
                     "Sprite: no frame at that index of the animation");
    setSpriteFrame(frames.at(frameIndex)->getSpriteFrame());
}

// ---------------------------------------------------------------- batch

SpriteBatchNode* Sprite::getBatchNode() const { return _batchNode.get(); }

void Sprite::setBatchNode(SpriteBatchNode* batchNode) {
    SpriteBatchNode* old = _batchNode.get();
    if (batchNode == old) return;
    // The old batch forgets this sprite before the pointer changes.
    if (old) old->forgetSprite(this);
    _batchNode = batchNode;
    if (batchNode)
        setTextureAtlas(batchNode->getTextureAtlas());
    else
        leaveBatch();
}

void Sprite::leaveBatch() {
    _batchNode = nullptr;
    _atlasIndex = INDEX_NOT_INITIALIZED;
    setTextureAtlas(nullptr);
    _dirty = false;
}

void Sprite::setTextureAtlas(TextureAtlas* atlas) {
    // Retaining first means that passing the current atlas leaves it held.
    MG_SAFE_RETAIN(atlas);
    MG_SAFE_RELEASE(_textureAtlas);
    _textureAtlas = atlas;
}

void Sprite::setDirtyRecursively(bool dirty) {
    _dirty = dirty;
    // Recurses only into Sprite children; other nodes, and anything below them, keep their flags.
    for (Node* child : _children)
        if (auto* sprite = dynamic_cast<Sprite*>(child)) sprite->setDirtyRecursively(dirty);
}

void Sprite::updateTransform() {
    // The quad is written only for a batched, dirty sprite with an index inside the atlas. The
    // flag is cleared in every case, so the same stale quad is not retried.
    if (_batchNode && _dirty && _textureAtlas && _atlasIndex >= 0 && _atlasIndex < _textureAtlas->getCapacity())
        _textureAtlas->updateQuad(_quad, _atlasIndex);
    _dirty = false;
    Node::updateTransform();
}

// ---------------------------------------------------------------- children

bool Sprite::adoptInBatch(Node* child) {
    // Nothing to check for null or for a sprite outside a batch; Node::addChild deals with null.
    if (!child || !_batchNode) return true;
    auto* sprite = dynamic_cast<Sprite*>(child);
    MG_ASSERT_RETURN(sprite != nullptr, "Sprite: a batched sprite takes only sprites as children", false);
    MG_ASSERT_RETURN(!sprite->getTexture() || sprite->getTexture() == _batchNode->getTexture(),
                     "Sprite: a batched sprite's children use the batch's texture", false);
    return true;
}

void Sprite::joinBatch(Node* child, bool wasFree) {
    // Only a child that had no parent before and is now this sprite's joins the batch, which rules
    // out refused adds and children moved away by enter handlers.
    if (!wasFree || child->getParent() != this || !_batchNode) return;
    _batchNode->appendChild(static_cast<Sprite*>(child));
    _batchNode->reorderBatch(true);
}

void Sprite::addChild(Node* child, int localZOrder, int tag) {
    if (!adoptInBatch(child)) return;
    RefHold hold(this), holdChild(child);  // the child's enter handlers may drop either
    // Read before Node::addChild sets the parent.
    const bool wasFree = child && !child->getParent();
    Node::addChild(child, localZOrder, tag);
    joinBatch(child, wasFree);
}

void Sprite::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!adoptInBatch(child)) return;
    RefHold hold(this), holdChild(child);  // the child's enter handlers may drop either
    const bool wasFree = child && !child->getParent();
    Node::addChild(child, localZOrder, name);
    joinBatch(child, wasFree);
}

void Sprite::removeChild(Node* child, bool cleanup) {
    // The child leaves the atlas before Node::removeChild, which may free it.
    if (_batchNode && child && _children.getIndex(child) >= 0)
        if (auto* sprite = dynamic_cast<Sprite*>(child)) _batchNode->removeSpriteFromAtlas(sprite);
    Node::removeChild(child, cleanup);
}

void Sprite::removeAllChildrenWithCleanup(bool cleanup) {
    if (_batchNode)
        forEachOf(_children, [this](Node* child) {
            if (auto* sprite = dynamic_cast<Sprite*>(child)) _batchNode->removeSpriteFromAtlas(sprite);
        });
    Node::removeAllChildrenWithCleanup(cleanup);
}

void Sprite::reorderChild(Node* child, int localZOrder) {
    MG_ASSERT_RETURN(child != nullptr && _children.getIndex(child) >= 0, "child does not belong to this");
    // The batch is told to reorder before the child's order changes.
    if (_batchNode) _batchNode->reorderBatch(true);
    Node::reorderChild(child, localZOrder);
}

void Sprite::sortAllChildren() {
    if (!_reorderChildDirty) return;
    sortByOrder(_children);
    // The batch reorders after the children are sorted.
    if (_batchNode) _batchNode->reorderBatch(true);
    _reorderChildDirty = false;
}

// ---------------------------------------------------------------- colour

void Sprite::updateColor() {
    const Color4B color = displayedColor4B();
    // All four corners take the same colour.
    _quad.bl.colors = _quad.br.colors = _quad.tl.colors = _quad.tr.colors = color;
    if (_batchNode) setDirty(true);
}

void Sprite::setOpacityModifyRGB(bool modify) {
    if (_opacityModifyRGB == modify) return;
    // An unchanged setting returns early and skips recolouring.
    _opacityModifyRGB = modify;
    updateColor();
}

void Sprite::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    updateColor();
}

void Sprite::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

std::string Sprite::getDescription() const {
    char text[96];
    // A sprite without a texture reports TextureID 0.
    std::snprintf(text, sizeof text, "<Sprite | Tag = %d, TextureID = %u>", _tag, _texture ? _texture->getName() : 0);
    return text;
}

}  // namespace mg
