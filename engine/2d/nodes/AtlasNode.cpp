/*
 * Sets up a node that draws quads from a grid-shaped texture. create loads the tile image through
 * the director's texture cache. initWithTexture then builds an atlas with room for itemsToRender
 * quads and puts it in place of the empty one from the constructor. After that it works out the
 * blend function and the row and column counts from the texture. Changing the texture later redoes
 * both.
 */
#include "engine/2d/nodes/AtlasNode.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureAtlas.h"
#include "engine/renderer/TextureCache.h"
#include "engine/runtime/Director.h"

namespace mg {

AtlasNode* AtlasNode::create(const std::string& tile, int tileWidth, int tileHeight, int itemsToRender) {
    return initAutoreleased(new AtlasNode(), [&](AtlasNode* node) {
        return node->initWithTileFile(tile, tileWidth, tileHeight, itemsToRender);
    });
}

// The empty atlas keeps _textureAtlas non-null, so getTexture and the destructor can dereference
// it before init has run.
AtlasNode::AtlasNode() : _textureAtlas(new TextureAtlas()) {}

AtlasNode::~AtlasNode() { _textureAtlas->release(); }

bool AtlasNode::initWithTileFile(const std::string& tile, int tileWidth, int tileHeight, int itemsToRender) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(tile);
    return texture && initWithTexture(texture, tileWidth, tileHeight, itemsToRender);
}

bool AtlasNode::initWithTexture(Texture2D* texture, int tileWidth, int tileHeight, int itemsToRender) {
    if (!init()) return false;
    TextureAtlas* atlas = TextureAtlas::createWithTexture(texture, itemsToRender);
    if (!atlas) return false;
    setTextureAtlas(atlas);
    _itemWidth = tileWidth;
    _itemHeight = tileHeight;
    _opacityModifyRGB = true;
    updateBlendFunc();
    // This must come after setTextureAtlas and the item size, since it reads the new atlas's
    // texture and both item dimensions.
    calculateMaxItems();
    _quadsToDraw = itemsToRender;
    return true;
}

void AtlasNode::calculateMaxItems() {
    const Texture2D* texture = getTexture();
    const Size size = texture ? texture->getContentSize() : Size::ZERO;
    // Division truncates, so a partial item is dropped: a 256 by 100 texture with 32 by 32 items
    // gives 8 per row and 3 per column.
    _itemsPerColumn = _itemHeight > 0 ? static_cast<int>(size.height / static_cast<float>(_itemHeight)) : 0;
    _itemsPerRow = _itemWidth > 0 ? static_cast<int>(size.width / static_cast<float>(_itemWidth)) : 0;
}

Texture2D* AtlasNode::getTexture() const { return _textureAtlas->getTexture(); }

void AtlasNode::setTexture(Texture2D* texture) {
    _textureAtlas->setTexture(texture);
    updateBlendFunc();
    calculateMaxItems();
}

void AtlasNode::setTextureAtlas(TextureAtlas* textureAtlas) {
    if (!textureAtlas) {
        log("AtlasNode::setTextureAtlas: no atlas");
        return;
    }
    textureAtlas->retain();
    MG_SAFE_RELEASE(_textureAtlas);
    _textureAtlas = textureAtlas;
}

void AtlasNode::updateBlendFunc() {
    const Texture2D* texture = getTexture();
    // Only a missing texture or one without premultiplied alpha changes anything here. A
    // premultiplied texture keeps whatever blend function and opacity setting are already set.
    if (!texture || !texture->hasPremultipliedAlpha()) {
        _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
        setOpacityModifyRGB(false);
    }
}

}  // namespace mg
