/*
 * Batches particle systems into one retained texture atlas. Adding a child first goes through
 * Node::addChild, then insertChild gives it a run of quads at the end of the atlas, growing the
 * atlas when needed. Removing a child deletes its run, and the systems after it move down by that
 * many quads. Each system records its atlas index and this node as its batch node, and
 * shiftAtlasIndices moves only systems whose batch node is this node.
 */
#include "engine/2d/particles/ParticleBatchNode.h"

#include <cstdio>

#include "engine/2d/particles/ParticleSystem.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/RefHold.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"
#include "engine/renderer/TextureCache.h"
#include "engine/runtime/Director.h"

namespace mg {

ParticleBatchNode* ParticleBatchNode::create(const std::string& fileImage, int capacity) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(fileImage);
    return texture ? createWithTexture(texture, capacity) : nullptr;
}

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    return initAutoreleased(new ParticleBatchNode(),
                            [&](ParticleBatchNode* batch) { return batch->initWithTexture(texture, capacity); });
}

ParticleBatchNode::~ParticleBatchNode() {
    // Drops the reference that setTextureAtlas took.
    if (_textureAtlas) _textureAtlas->release();
}

bool ParticleBatchNode::initWithTexture(Texture2D* texture, int capacity) {
    if (!init()) return false;
    TextureAtlas* atlas = TextureAtlas::createWithTexture(texture, capacity > 0 ? capacity : DEFAULT_CAPACITY);
    if (!atlas) return false;
    setTextureAtlas(atlas);
    return true;
}

Texture2D* ParticleBatchNode::getTexture() const { return _textureAtlas ? _textureAtlas->getTexture() : nullptr; }

void ParticleBatchNode::setTexture(Texture2D* texture) {
    // Before an atlas exists this does nothing.
    if (_textureAtlas) _textureAtlas->setTexture(texture);
}

void ParticleBatchNode::setTextureAtlas(TextureAtlas* atlas) {
    if (!atlas || atlas == _textureAtlas) return;
    // Retaining before releasing keeps the atlas referenced while the old one is let go.
    atlas->retain();
    if (_textureAtlas) _textureAtlas->release();
    _textureAtlas = atlas;
}

bool ParticleBatchNode::accepts(Node* child) const {
    if (!child) return false;
    if (dynamic_cast<ParticleSystem*>(child)) return true;
    log("ParticleBatchNode only supports ParticleSystem as children");
    return false;
}

void ParticleBatchNode::addChild(Node* child, int localZOrder, int tag) {
    // A child that already has a parent is ignored rather than moved.
    if (!accepts(child) || child->getParent()) return;
    RefHold hold(this), holdChild(child);  // the child's enter handlers may drop either
    Node::addChild(child, localZOrder, tag);
    // The parent is checked again because the add may not have left the child here; a kept child
    // gets its quads after all current ones.
    if (child->getParent() == this) insertChild(static_cast<ParticleSystem*>(child), _textureAtlas->getTotalQuads());
}

void ParticleBatchNode::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!accepts(child) || child->getParent()) return;
    RefHold hold(this), holdChild(child);  // the child's enter handlers may drop either
    Node::addChild(child, localZOrder, name);
    if (child->getParent() == this) insertChild(static_cast<ParticleSystem*>(child), _textureAtlas->getTotalQuads());
}

void ParticleBatchNode::insertChild(ParticleSystem* system, int index) {
    if (!system || !_textureAtlas) return;
    const ssize_t total = _textureAtlas->getTotalQuads();
    const ssize_t count = system->getTotalParticles();
    // An index equal to the total is allowed and appends at the end.
    if (index < 0 || index > total) {
        log("ParticleBatchNode::insertChild: index %d out of range", index);
        return;
    }
    // The atlas grows only when the free room is too small: with capacity 500, 450 quads in use
    // and 100 particles, 100 is more than 50, so it is resized to 550.
    if (count > _textureAtlas->getCapacity() - total && !_textureAtlas->resizeCapacity(total + count)) {
        log("ParticleBatchNode::insertChild: no room for %zd more quads", count);
        return;
    }
    // Shifting happens before this system gets its batch node, so it is not moved along with the
    // systems already at or after the index.
    shiftAtlasIndices(index, static_cast<int>(count));
    _textureAtlas->increaseTotalQuadsWith(count);
    system->setAtlasIndex(index);
    system->setBatchNode(this);
}

void ParticleBatchNode::shiftAtlasIndices(int fromIndex, int delta) {
    for (Node* child : _children) {
        // The cast relies on the overrides above admitting only particle systems.
        auto* system = static_cast<ParticleSystem*>(child);
        if (system->getBatchNode() == this && system->getAtlasIndex() >= fromIndex)
            system->setAtlasIndex(system->getAtlasIndex() + delta);
    }
}

void ParticleBatchNode::removeChild(Node* child, bool cleanup) {
    auto* system = dynamic_cast<ParticleSystem*>(child);
    if (!system || system->getParent() != this) return;
    if (system->getBatchNode() == this) {
        const ssize_t index = system->getAtlasIndex();
        const ssize_t count = system->getTotalParticles();
        // Quads are removed only when the whole run lies inside the atlas: index 100 with 50
        // particles and 200 quads removes quads 100 to 149.
        if (index >= 0 && count <= _textureAtlas->getTotalQuads() - index && index < _textureAtlas->getTotalQuads())
            _textureAtlas->removeQuadsAtIndex(index, count);
        system->setBatchNode(nullptr);
        // Systems after the removed run move down by its size, so in that example one at 150 moves
        // to 100.
        shiftAtlasIndices(static_cast<int>(index + 1), -static_cast<int>(count));
    }
    Node::removeChild(child, cleanup);
}

void ParticleBatchNode::removeChildAtIndex(int index, bool doCleanup) {
    // Checks the position in the list of children, not an atlas index.
    if (index < 0 || index >= _children.size()) {
        log("ParticleBatchNode::removeChildAtIndex: index %d out of range", index);
        return;
    }
    removeChild(_children.at(index), doCleanup);
}

void ParticleBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
    RefHold hold(this);  // the children's exit handlers may drop its last owner
    // Each child drops its batch node first, and the atlas is emptied afterwards, so no system
    // keeps an index into the cleared quads.
    for (Node* child : _children) static_cast<ParticleSystem*>(child)->setBatchNode(nullptr);
    Node::removeAllChildrenWithCleanup(cleanup);
    if (_textureAtlas) _textureAtlas->removeAllQuads();
}

void ParticleBatchNode::disableParticle(int particleIndex) {
    if (!_textureAtlas || particleIndex < 0 || particleIndex >= _textureAtlas->getTotalQuads()) {
        log("ParticleBatchNode::disableParticle: index %d out of range", particleIndex);
        return;
    }
    // The particle's quad is overwritten with a default-constructed quad.
    _textureAtlas->updateQuad(V3F_C4B_T2F_Quad(), particleIndex);
}

std::string ParticleBatchNode::getDescription() const {
    char text[64];
    // snprintf cuts the text to fit the 64-byte buffer.
    std::snprintf(text, sizeof text, "<ParticleBatchNode | Tag = %d>", _tag);
    return text;
}

}  // namespace mg
