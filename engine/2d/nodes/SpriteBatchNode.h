#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/2d/nodes/Node.h"
#include "engine/base/Types.h"

namespace mg {
class Sprite;
class Texture2D;
class TextureAtlas;

// A node whose sprite children, and their sprite children, are drawn from
// one texture atlas: each such descendant has an atlas index, the slot of
// its quad. The descendants are kept in atlas-index order.
class SpriteBatchNode : public Node {
public:
    static constexpr ssize_t DEFAULT_CAPACITY = 29;

    // Null when the file is no image or there is no texture. A capacity of
    // 0 or less gives DEFAULT_CAPACITY.
    static SpriteBatchNode* create(const std::string& fileImage, ssize_t capacity = DEFAULT_CAPACITY);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, ssize_t capacity = DEFAULT_CAPACITY);

    virtual Texture2D* getTexture() const;
    virtual void setTexture(Texture2D* texture);
    TextureAtlas* getTextureAtlas() const { return _textureAtlas; }
    // Retains the new atlas and releases the old one; null is refused.
    void setTextureAtlas(TextureAtlas* atlas);
    virtual void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    virtual const BlendFunc& getBlendFunc() const { return _blendFunc; }
    const std::vector<Sprite*>& getDescendants() const { return _descendants; }

    // Grows the atlas by a third; false when it cannot grow.
    bool increaseAtlasCapacity();
    void removeChildAtIndex(ssize_t index, bool doCleanup);
    // Gives the sprite and its sprite children the next atlas indices.
    void appendChild(Sprite* sprite);
    // Drops the quads of the sprite and its children and moves the later
    // descendants down.
    void removeSpriteFromAtlas(Sprite* sprite);
    // Numbers the sprite and its children in drawing order from index on;
    // answers the next free index.
    ssize_t rebuildIndexInOrder(Sprite* parent, ssize_t index);
    ssize_t highestAtlasIndexInChild(Sprite* sprite);
    ssize_t lowestAtlasIndexInChild(Sprite* sprite);
    // The atlas index that a child of the sprite's parent would get at z.
    ssize_t atlasIndexForChild(Sprite* sprite, int z);
    void reorderBatch(bool reorder) { _reorderChildDirty = reorder; }
    // Puts the sprite's quad at index without making it a child.
    void insertQuadFromSprite(Sprite* sprite, ssize_t index);
    // Makes the sprite a child at atlas index z with no quad of its own.
    SpriteBatchNode* addSpriteWithoutQuad(Sprite* child, int z, int tag);

    // Children must be sprites of the batch's texture.
    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void reorderChild(Node* child, int localZOrder) override;
    void sortAllChildren() override;
    // The batch draws its sprites: their own visits are not needed.
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
    std::string getDescription() const override;

protected:
    friend class Sprite;

    // An empty atlas until init gives the texture's.
    SpriteBatchNode();
    ~SpriteBatchNode() override;
    bool initWithTexture(Texture2D* texture, ssize_t capacity);
    bool initWithFile(const std::string& fileImage, ssize_t capacity);
    // A sprite leaves the batch: a descendant gives up its slot.
    void forgetSprite(Sprite* sprite);
    bool acceptChild(Node* child) const;
    void updateAtlasIndex(Sprite* sprite, ssize_t* currentIndex);
    void giveIndex(Sprite* sprite, ssize_t* currentIndex);
    void swap(ssize_t oldIndex, ssize_t newIndex);
    void updateBlendFunc();

    TextureAtlas* _textureAtlas = nullptr;  // retained
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    std::vector<Sprite*> _descendants;  // in the node's tree, or told to leave it
};

}  // namespace mg
