/*
 * Keeps one texture atlas whose quads are those of the batch's sprite descendants. `_descendants`
 * is held in atlas-index order, so a sprite's position in the vector matches its quad slot.
 * addChild hands a newly parented sprite to appendChild, which gives it and its sprite children
 * the next free slots and marks the batch for reordering. Removal goes through
 * removeSpriteFromAtlas and forgetSprite, which shift later slots down. On each visit,
 * sortAllChildren sorts the children by z and renumbers slots by swapping, so that atlas order
 * equals drawing order; draw then asks each child to update its transform.
 */
#include "engine/2d/nodes/SpriteBatchNode.h"

#include <algorithm>
#include <cstdio>

#include "engine/2d/nodes/Sprite.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"
#include "engine/renderer/TextureCache.h"
#include "engine/runtime/Director.h"

namespace mg {
SpriteBatchNode* SpriteBatchNode::create(const std::string& fileImage, ssize_t capacity) {
    return initAutoreleased(new SpriteBatchNode(), [&](SpriteBatchNode* b) { return b->initWithFile(fileImage, capacity); });
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, ssize_t capacity) {
    // A null texture is refused before any node is built.
    if (!texture) {
        log("SpriteBatchNode::createWithTexture: no texture");
        return nullptr;
    }
    return initAutoreleased(new SpriteBatchNode(), [&](SpriteBatchNode* b) { return b->initWithTexture(texture, capacity); });
}

// The atlas is never null: the getters and setters below use it unchecked, and initWithTexture
// replaces this empty one.
SpriteBatchNode::SpriteBatchNode() : _textureAtlas(new TextureAtlas()) {}

SpriteBatchNode::~SpriteBatchNode() {
    // Each descendant is told to leave, so no sprite is left holding this batch's atlas or an
    // index into it.
    for (Sprite* sprite : _descendants) sprite->leaveBatch();
    MG_SAFE_RELEASE(_textureAtlas);
}

bool SpriteBatchNode::initWithFile(const std::string& fileImage, ssize_t capacity) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(fileImage);
    // The texture comes from the director's texture cache; with no texture, init fails and create
    // answers null.
    return texture && initWithTexture(texture, capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, ssize_t capacity) {
    if (!init()) return false;
    // For example, capacity 0 becomes 29, and a capacity above MAX_CAPACITY is cut down to it.
    if (capacity <= 0) capacity = DEFAULT_CAPACITY;
    TextureAtlas* atlas = TextureAtlas::createWithTexture(texture, std::min(capacity, TextureAtlas::MAX_CAPACITY));
    if (!atlas) return false;
    // Retains the new atlas and releases the empty one made by the constructor.
    setTextureAtlas(atlas);
    updateBlendFunc();
    return true;
}

Texture2D* SpriteBatchNode::getTexture() const { return _textureAtlas->getTexture(); }

void SpriteBatchNode::setTexture(Texture2D* texture) {
    _textureAtlas->setTexture(texture);
    updateBlendFunc();
}

void SpriteBatchNode::updateBlendFunc() {
    const Texture2D* texture = getTexture();
    // A null texture counts as not premultiplied, giving the non-premultiplied blend and no
    // opacity-modify-RGB.
    const bool premultiplied = texture && texture->hasPremultipliedAlpha();
    _blendFunc = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    setOpacityModifyRGB(premultiplied);
}

void SpriteBatchNode::setTextureAtlas(TextureAtlas* atlas) {
    if (!atlas) {
        log("SpriteBatchNode::setTextureAtlas: no atlas");
        return;
    }
    // The atlas is retained before the old one is released, so setting the same atlas again never
    // drops its count to zero in between.
    atlas->retain();
    MG_SAFE_RELEASE(_textureAtlas);
    _textureAtlas = atlas;
}

bool SpriteBatchNode::increaseAtlasCapacity() {
    const ssize_t capacity = _textureAtlas->getCapacity();
    // Growth by a third: 29 becomes 30*4/3 = 40, and 0 becomes 1. At MAX_CAPACITY the result
    // equals the capacity, so the growth is refused and logged.
    const ssize_t quantity = std::min((capacity + 1) * 4 / 3, TextureAtlas::MAX_CAPACITY);
    if (quantity <= capacity || !_textureAtlas->resizeCapacity(quantity)) {
        log("SpriteBatchNode: the texture atlas cannot grow past %zd quads", capacity);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- children

bool SpriteBatchNode::acceptChild(Node* child) const {
    if (!child) return true;  // refused when added
    auto* sprite = dynamic_cast<Sprite*>(child);
    MG_ASSERT_RETURN(sprite != nullptr, "SpriteBatchNode: its children must be sprites", false);
    // A sprite with no texture yet is accepted.
    MG_ASSERT_RETURN(!sprite->getTexture() || sprite->getTexture() == getTexture(),
                     "SpriteBatchNode: its sprites must use its texture", false);
    return true;
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, int tag) {
    if (!acceptChild(child)) return;
    RefHold hold(this), holdChild(child);  // the child's enter handlers may drop either
    // Only a child that had no parent is appended. Checking the parent afterwards confirms that
    // Node::addChild really kept the child, and acceptChild has already checked that it is a
    // Sprite.
    const bool wasFree = child && !child->getParent();
    Node::addChild(child, localZOrder, tag);
    if (wasFree && child->getParent() == this) appendChild(static_cast<Sprite*>(child));
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!acceptChild(child)) return;
    RefHold hold(this), holdChild(child);  // the child's enter handlers may drop either
    const bool wasFree = child && !child->getParent();
    Node::addChild(child, localZOrder, name);
    if (wasFree && child->getParent() == this) appendChild(static_cast<Sprite*>(child));
}

void SpriteBatchNode::appendChild(Sprite* sprite) {
    MG_ASSERT_RETURN(sprite != nullptr, "Argument must be non-nil");
    // An appended sprite takes the last slot whatever its z. The flag makes the next
    // sortAllChildren move it into z order.
    _reorderChildDirty = true;
    sprite->setBatchNode(this);
    sprite->setDirty(true);
    // When the atlas is full and cannot grow, the sprite keeps this batch node but gets no slot
    // and no place in `_descendants`.
    if (_textureAtlas->getTotalQuads() == _textureAtlas->getCapacity() && !increaseAtlasCapacity()) return;
    _descendants.push_back(sprite);
    // For example, with 3 descendants the sprite gets index 3 and its quad goes in at slot 3. Its
    // sprite children follow in the next slots, parent first.
    const ssize_t index = static_cast<ssize_t>(_descendants.size()) - 1;
    sprite->setAtlasIndex(index);
    _textureAtlas->insertQuad(sprite->getQuad(), index);
    forEachOf(sprite->getChildren(), [this](Node* child) {
        if (auto* childSprite = dynamic_cast<Sprite*>(child)) appendChild(childSprite);
    });
}

void SpriteBatchNode::removeChild(Node* child, bool cleanup) {
    // Only a direct child has its quads dropped; removeSpriteFromAtlas then recurses into its
    // sprite children.
    if (child && _children.getIndex(child) >= 0)
        if (auto* sprite = dynamic_cast<Sprite*>(child)) removeSpriteFromAtlas(sprite);
    Node::removeChild(child, cleanup);
}

void SpriteBatchNode::removeChildAtIndex(ssize_t index, bool doCleanup) {
    MG_ASSERT_RETURN(index >= 0 && index < _children.size(), "Invalid index");
    removeChild(_children.at(index), doCleanup);
}

void SpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
    // `_descendants` is emptied before any sprite leaves, so a forgetSprite call made while a
    // sprite leaves finds nothing and returns. All quads are then dropped at once.
    const std::vector<Sprite*> descendants(std::move(_descendants));
    _descendants.clear();
    for (Sprite* sprite : descendants) sprite->leaveBatch();
    _textureAtlas->removeAllQuads();
    Node::removeAllChildrenWithCleanup(cleanup);
}

void SpriteBatchNode::forgetSprite(Sprite* sprite) {
    const ssize_t index = sprite->getAtlasIndex();
    auto it = std::find(_descendants.begin(), _descendants.end(), sprite);
    if (it == _descendants.end()) return;
    // For example, with A, B, C at 0, 1, 2, forgetting B moves C to 1, erases B and removes quad
    // 1. A sprite that is not listed changes nothing.
    for (auto next = it + 1; next != _descendants.end(); ++next) (*next)->setAtlasIndex((*next)->getAtlasIndex() - 1);
    _descendants.erase(it);
    if (index >= 0 && index < _textureAtlas->getTotalQuads()) _textureAtlas->removeQuadAtIndex(index);
}

void SpriteBatchNode::removeSpriteFromAtlas(Sprite* sprite) {
    MG_ASSERT_RETURN(sprite != nullptr, "Argument must be non-nil");
    const ssize_t index = sprite->getAtlasIndex();
    // This is checked before the batch node is cleared. A sprite not listed in `_descendants` has
    // its quad removed here, by the index it still holds.
    const bool descendant = std::find(_descendants.begin(), _descendants.end(), sprite) != _descendants.end();
    if (sprite->getBatchNode() == this)
        sprite->setBatchNode(nullptr);  // forgets it, with its slot when it is a descendant
    if (!descendant && index >= 0 && index < _textureAtlas->getTotalQuads()) _textureAtlas->removeQuadAtIndex(index);
    forEachOf(sprite->getChildren(), [this](Node* child) {
        if (auto* childSprite = dynamic_cast<Sprite*>(child)) removeSpriteFromAtlas(childSprite);
    });
}

void SpriteBatchNode::reorderChild(Node* child, int localZOrder) {
    MG_ASSERT_RETURN(child != nullptr && _children.getIndex(child) >= 0, "Child doesn't belong to Sprite");
    if (localZOrder != child->getLocalZOrder()) Node::reorderChild(child, localZOrder);
}

// ---------------------------------------------------------------- atlas indices

void SpriteBatchNode::sortAllChildren() {
    // Work is done only after an append or after reorderBatch(true).
    if (!_reorderChildDirty) return;
    sortByOrder(_children);
    for (Node* child : _children) child->sortAllChildren();
    ssize_t index = 0;
    // Renumbers depth-first from 0 over the sorted direct sprite children; non-sprite children get
    // no index.
    for (Node* child : _children)
        if (auto* sprite = dynamic_cast<Sprite*>(child)) updateAtlasIndex(sprite, &index);
    _reorderChildDirty = false;
}

// The sprite's children behind it, the sprite, then the ones in front.
void SpriteBatchNode::updateAtlasIndex(Sprite* sprite, ssize_t* currentIndex) {
    // The children are already sorted, so the sprite takes its index just before its first child
    // with z >= 0. Example: a sprite with childless children at z -1 and 2, starting at 5: the -1
    // child gets 5, the sprite 6, the 2 child 7, and the next index is 8.
    bool needsIndex = true;
    for (Node* child : sprite->getChildren()) {
        if (needsIndex && child->getLocalZOrder() >= 0) {
            giveIndex(sprite, currentIndex);
            needsIndex = false;
        }
        if (auto* childSprite = dynamic_cast<Sprite*>(child)) updateAtlasIndex(childSprite, currentIndex);
    }
    if (needsIndex) giveIndex(sprite, currentIndex);
}

void SpriteBatchNode::giveIndex(Sprite* sprite, ssize_t* currentIndex) {
    const ssize_t oldIndex = sprite->getAtlasIndex();
    sprite->setAtlasIndex(*currentIndex);
    // For example, a sprite moving from 4 to 1: the sprite now at slot 1 is given 4, and quads 1
    // and 4 are swapped.
    if (oldIndex != *currentIndex) swap(oldIndex, *currentIndex);
    ++*currentIndex;
}

// Swaps two slots: the quads and the descendants, which keep their indices.
void SpriteBatchNode::swap(ssize_t oldIndex, ssize_t newIndex) {
    const auto count = static_cast<ssize_t>(_descendants.size());
    // Out-of-range slots, such as INDEX_NOT_INITIALIZED, are ignored; the sprite keeps its new
    // index but nothing moves. Quads are swapped only when both slots hold one, since
    // addSpriteWithoutQuad lists sprites that have none.
    if (oldIndex < 0 || newIndex < 0 || oldIndex >= count || newIndex >= count) return;
    if (oldIndex < _textureAtlas->getTotalQuads() && newIndex < _textureAtlas->getTotalQuads())
        _textureAtlas->swapQuads(oldIndex, newIndex);
    _descendants[static_cast<size_t>(newIndex)]->setAtlasIndex(oldIndex);
    std::swap(_descendants[static_cast<size_t>(oldIndex)], _descendants[static_cast<size_t>(newIndex)]);
}

ssize_t SpriteBatchNode::rebuildIndexInOrder(Sprite* parent, ssize_t index) {
    MG_ASSERT_RETURN(parent != nullptr, "Argument must be non-nil", index);
    for (Node* child : parent->getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && sprite->getLocalZOrder() < 0)
            index = rebuildIndexInOrder(sprite, index);
    // Only indices are set and no quads move. Example: a parent with sprite children at z -1 and
    // 1, starting from 0, gives the -1 child 0, the parent 1 and the 1 child 2, and answers 3.
    parent->setAtlasIndex(index++);
    for (Node* child : parent->getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && sprite->getLocalZOrder() >= 0)
            index = rebuildIndexInOrder(sprite, index);
    return index;
}

ssize_t SpriteBatchNode::highestAtlasIndexInChild(Sprite* sprite) {
    MG_ASSERT_RETURN(sprite != nullptr, "Argument must be non-nil", 0);
    const auto& children = sprite->getChildren();
    auto* last = children.empty() ? nullptr : dynamic_cast<Sprite*>(children.back());
    // Follows the last child down the tree; if that child is no sprite, or there are no children,
    // the sprite's own index is answered.
    return last ? highestAtlasIndexInChild(last) : sprite->getAtlasIndex();
}

ssize_t SpriteBatchNode::lowestAtlasIndexInChild(Sprite* sprite) {
    MG_ASSERT_RETURN(sprite != nullptr, "Argument must be non-nil", 0);
    const auto& children = sprite->getChildren();
    auto* first = children.empty() ? nullptr : dynamic_cast<Sprite*>(children.front());
    return first ? lowestAtlasIndexInChild(first) : sprite->getAtlasIndex();
}

ssize_t SpriteBatchNode::atlasIndexForChild(Sprite* sprite, int z) {
    MG_ASSERT_RETURN(sprite != nullptr && sprite->getParent() != nullptr, "Argument must be a sprite with a parent", 0);
    Node* parent = sprite->getParent();
    const auto& siblings = parent->getChildren();
    const ssize_t childIndex = siblings.getIndex(sprite);
    // A previous sibling that is not a sprite counts as none.
    auto* previous = childIndex > 0 ? dynamic_cast<Sprite*>(siblings.at(childIndex - 1)) : nullptr;
    if (parent == this) return previous ? highestAtlasIndexInChild(previous) + 1 : 0;
    auto* parentSprite = dynamic_cast<Sprite*>(parent);
    if (!parentSprite) return 0;
    // The first child at z < 0 takes its parent's index, which pushes the parent up by one;
    // otherwise it goes right after the parent.
    if (!previous) return z < 0 ? parentSprite->getAtlasIndex() : parentSprite->getAtlasIndex() + 1;
    if ((previous->getLocalZOrder() < 0) == (z < 0)) return highestAtlasIndexInChild(previous) + 1;
    // The previous sibling is behind the parent but this z is not, so the slot is the one right
    // after the parent.
    return parentSprite->getAtlasIndex() + 1;
}

void SpriteBatchNode::insertQuadFromSprite(Sprite* sprite, ssize_t index) {
    MG_ASSERT_RETURN(sprite != nullptr, "Argument must be non-nil");
    MG_ASSERT_RETURN(index >= 0 && index < TextureAtlas::MAX_CAPACITY, "insertQuadFromSprite: Invalid index");
    // Grows until both the index and one more quad fit; if growth fails, nothing is inserted.
    while (index >= _textureAtlas->getCapacity() || _textureAtlas->getTotalQuads() == _textureAtlas->getCapacity())
        if (!increaseAtlasCapacity()) return;
    sprite->setBatchNode(this);
    sprite->setAtlasIndex(index);
    _textureAtlas->insertQuad(sprite->getQuad(), index);
    sprite->setDirty(true);
    // The sprite is dirty, so this hands its current quad to the atlas at once.
    sprite->updateTransform();
}

SpriteBatchNode* SpriteBatchNode::addSpriteWithoutQuad(Sprite* child, int z, int tag) {
    MG_ASSERT_RETURN(child != nullptr, "Argument must be non-nil", this);
    MG_ASSERT_RETURN(child->getParent() == nullptr, "child already added. It can't be added again", this);
    // Walks from this node up to the root, so neither this node nor any ancestor can become its
    // child and close a loop.
    for (const Node* n = this; n; n = n->getParent())
        MG_ASSERT_RETURN(n != child, "a node can't be added below itself", this);
    if (!acceptChild(child)) return this;
    child->setBatchNode(this);
    child->setAtlasIndex(z);
    auto it = std::find_if(_descendants.begin(), _descendants.end(),
                           [z](const Sprite* s) { return s->getAtlasIndex() >= z; });
    // Inserted before the first sprite with an index >= z, which keeps the list in index order:
    // with indices 0, 2, 5 and z 3, it lands before 5. No quad is inserted.
    _descendants.insert(it, child);
    RefHold hold(this);  // the child's enter handlers may drop its last owner
    Node::addChild(child, z, tag);
    // Clears the reorder flag so the next visit does not renumber the indices that were just set.
    reorderBatch(false);
    return this;
}

// ---------------------------------------------------------------- drawing

void SpriteBatchNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!_visible) return;
    VisitPass pass;
    if (!claimVisit()) return;
    // Indices are settled before the children push their quads.
    sortAllChildren();
    draw(renderer, parentTransform * getNodeToParentTransform(), parentFlags);
}

void SpriteBatchNode::draw(Renderer*, const Mat4&, uint32_t) {
    // Only direct children are called here; the batch does not visit its sprites one by one.
    for (Node* child : _children) child->updateTransform();
}

std::string SpriteBatchNode::getDescription() const {
    char text[48];
    // The text is cut to 47 characters if the tag is long.
    std::snprintf(text, sizeof text, "<SpriteBatchNode | tag = %d>", _tag);
    return text;
}

}  // namespace mg
