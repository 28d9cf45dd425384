#pragma once
#include <sys/types.h>

#include <string>

#include "engine/2d/nodes/Node.h"
#include "engine/base/Types.h"

namespace mg {
class Texture2D;
class TextureAtlas;

// A node that draws quads from a texture atlas whose texture is a grid of
// equal items: items per row and column come from the texture's size and
// the item size.
class AtlasNode : public Node {
public:
    // Null when the file is no image or the item count is out of range.
    static AtlasNode* create(const std::string& tile, int tileWidth, int tileHeight, int itemsToRender);

    // Fills the quads; the plain atlas node has none of its own.
    virtual void updateAtlasValues() {}

    virtual Texture2D* getTexture() const;
    virtual void setTexture(Texture2D* texture);
    TextureAtlas* getTextureAtlas() const { return _textureAtlas; }
    // Retains the new atlas and releases the old one; null is refused.
    void setTextureAtlas(TextureAtlas* textureAtlas);
    ssize_t getQuadsToDraw() const { return _quadsToDraw; }
    void setQuadsToDraw(ssize_t quadsToDraw) { _quadsToDraw = quadsToDraw; }
    virtual void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    virtual const BlendFunc& getBlendFunc() const { return _blendFunc; }

    int getItemsPerRow() const { return _itemsPerRow; }
    int getItemsPerColumn() const { return _itemsPerColumn; }
    int getItemWidth() const { return _itemWidth; }
    int getItemHeight() const { return _itemHeight; }

protected:
    // An empty atlas until init gives the texture's.
    AtlasNode();
    ~AtlasNode() override;
    bool initWithTileFile(const std::string& tile, int tileWidth, int tileHeight, int itemsToRender);
    bool initWithTexture(Texture2D* texture, int tileWidth, int tileHeight, int itemsToRender);
    // Items that fit the texture across and down (none for an item size of 0).
    void calculateMaxItems();
    void updateBlendFunc();

    TextureAtlas* _textureAtlas = nullptr;  // retained
    int _itemsPerRow = 0;
    int _itemsPerColumn = 0;
    int _itemWidth = 0;
    int _itemHeight = 0;
    ssize_t _quadsToDraw = 0;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace mg
