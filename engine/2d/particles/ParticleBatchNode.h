#pragma once
#include <string>

#include "engine/2d/nodes/Node.h"

namespace mg {
class ParticleSystem;
class Texture2D;
class TextureAtlas;

// A node that draws its particle systems from one texture atlas: each child
// system holds totalParticles quads of the atlas from its atlas index on, in
// the order the systems were inserted. Only particle systems are taken as
// children.
class ParticleBatchNode : public Node {
public:
    static constexpr int DEFAULT_CAPACITY = 500;

    // Null when the image does not load. A capacity of 0 or less gives
    // DEFAULT_CAPACITY; one above the atlas's bound fails.
    static ParticleBatchNode* create(const std::string& fileImage, int capacity = DEFAULT_CAPACITY);
    static ParticleBatchNode* createWithTexture(Texture2D* texture, int capacity = DEFAULT_CAPACITY);

    virtual Texture2D* getTexture() const;
    virtual void setTexture(Texture2D* texture);
    TextureAtlas* getTextureAtlas() const { return _textureAtlas; }
    // Retains the new atlas and releases the old one; null is refused.
    void setTextureAtlas(TextureAtlas* atlas);
    virtual const BlendFunc& getBlendFunc() const { return _blendFunc; }
    virtual void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }

    // Gives the system quads from atlas index on (the later quads move up)
    // and this batch node; refused for a null system, an index past the last
    // quad or an atlas that cannot grow so far.
    void insertChild(ParticleSystem* system, int index);
    // Removes the child at that place of the children; refused out of range.
    void removeChildAtIndex(int index, bool doCleanup);
    // Clears the quad of one particle; refused out of range.
    void disableParticle(int particleIndex);

    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    std::string getDescription() const override;

protected:
    ParticleBatchNode() = default;
    ~ParticleBatchNode() override;
    bool initWithTexture(Texture2D* texture, int capacity);
    // Only particle systems are taken; a refused child is logged.
    bool accepts(Node* child) const;
    // The child systems from the quad index on move by delta quads.
    void shiftAtlasIndices(int fromIndex, int delta);

    TextureAtlas* _textureAtlas = nullptr;  // retained
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace mg
