#pragma once
#include <sys/types.h>

#include <string>

#include "engine/2d/nodes/Node.h"
#include "engine/base/Types.h"
#include "engine/base/WeakPtr.h"
#include "engine/math/Rect.h"

namespace mg {
class SpriteBatchNode;
class SpriteFrame;
class Texture2D;
class TextureAtlas;

// A node that shows a rectangle of a texture. Nothing is drawn: the sprite
// keeps its texture, texture rectangle, sprite frame, flips and blend
// function, and the quad it would be drawn with (in its own space). In a
// sprite batch node it has an atlas index, the slot of its quad in the
// batch's texture atlas.
class Sprite : public Node {
public:
    static constexpr ssize_t INDEX_NOT_INITIALIZED = -1;

    // The creators answer null for a missing file, texture or frame.
    static Sprite* create();
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    // Retains the new texture and releases the old one; a batched sprite
    // keeps the batch's texture. The file form shows the whole image.
    virtual void setTexture(Texture2D* texture);
    virtual void setTexture(const std::string& filename);
    virtual Texture2D* getTexture() const { return _texture; }

    virtual void setTextureRect(const Rect& rect);
    // rotated: the rectangle is stored turned a quarter; untrimmedSize
    // becomes the content size.
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    virtual void setVertexRect(const Rect& rect);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }
    const Vec2& getOffsetPosition() const { return _offsetPosition; }

    // Retains the new frame and releases the old one; shows its texture and rectangle.
    virtual void setSpriteFrame(SpriteFrame* frame);
    // The frame of that name in the sprite-frame cache.
    virtual void setSpriteFrame(const std::string& name);
    virtual SpriteFrame* getSpriteFrame() const { return _spriteFrame; }
    virtual bool isFrameDisplayed(SpriteFrame* frame) const { return frame && frame == _spriteFrame; }
    // Shows frame frameIndex of the animation of that name in the animation cache.
    virtual void setDisplayFrameWithAnimationName(const std::string& animationName, ssize_t frameIndex);

    void setFlippedX(bool flippedX);
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flippedY);
    bool isFlippedY() const { return _flippedY; }

    virtual void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    virtual const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // The batch node the sprite is drawn by, or null; cleared when that
    // batch node goes. Setting one takes its texture atlas.
    virtual void setBatchNode(SpriteBatchNode* batchNode);
    virtual SpriteBatchNode* getBatchNode() const;
    // Retains the new atlas and releases the old one.
    virtual void setTextureAtlas(TextureAtlas* atlas);
    virtual TextureAtlas* getTextureAtlas() const { return _textureAtlas; }
    virtual void setAtlasIndex(ssize_t atlasIndex) { _atlasIndex = atlasIndex; }
    virtual ssize_t getAtlasIndex() const { return _atlasIndex; }
    // Dirty: the quad changed since the batch node last took it.
    virtual void setDirty(bool dirty) { _dirty = dirty; }
    virtual bool isDirty() const { return _dirty; }
    const V3F_C4B_T2F_Quad& getQuad() const { return _quad; }

    // In a batch node the children must be sprites; they join the batch.
    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void reorderChild(Node* child, int localZOrder) override;
    void sortAllChildren() override;
    // A batched sprite hands a changed quad to its batch's atlas.
    void updateTransform() override;

    void setOpacityModifyRGB(bool modify) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    std::string getDescription() const override;

protected:
    friend class SpriteBatchNode;

    Sprite() = default;
    ~Sprite() override;
    bool init() override;
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithFile(const std::string& filename, const Rect* rect);
    // Marks the sprite and its children dirty for the batch node.
    void setDirtyRecursively(bool dirty);
    void setTextureCoords(const Rect& rect);
    void updateColor();
    void updateBlendFunc();
    void updateOffset();
    // Out of the batch: no batch node, atlas or atlas index.
    void leaveBatch();
    // In a batch, a new child must be a sprite of the batch's texture; it
    // then joins the batch once added.
    bool adoptInBatch(Node* child);
    void joinBatch(Node* child, bool wasFree);

    Texture2D* _texture = nullptr;  // retained
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _offsetPosition;
    Vec2 _unflippedOffsetPositionFromCenter;
    SpriteFrame* _spriteFrame = nullptr;  // retained
    WeakPtr<SpriteBatchNode> _batchNode;
    TextureAtlas* _textureAtlas = nullptr;  // retained
    ssize_t _atlasIndex = INDEX_NOT_INITIALIZED;
    bool _dirty = false;
    bool _flippedX = false;
    bool _flippedY = false;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    V3F_C4B_T2F_Quad _quad;
};

}  // namespace mg
