/*
 * Builds a tile layer that is a plain node. create runs initWithTilesetInfo, which loads the
 * tileset image into a retained texture and then hands the records to the shared initTiles. That
 * texture is what tileTexture gives the shared code, and the destructor releases it.
 */
#include "engine/2d/tilemaps/experimental/TMXLayer.h"

#include <cstdio>

#include "engine/2d/tilemaps/TMXTilesetInfo.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/runtime/Director.h"

namespace mg {
namespace experimental {

TMXLayer* TMXLayer::create(TMXTilesetInfo* tilesetInfo, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) {
    return initAutoreleased(new TMXLayer(), [&](TMXLayer* layer) {
        return layer->initWithTilesetInfo(tilesetInfo, layerInfo, mapInfo);
    });
}

TMXLayer::~TMXLayer() {
    if (_texture) _texture->release();
}

bool TMXLayer::initWithTilesetInfo(TMXTilesetInfo* tilesetInfo, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) {
    // A null tileset is refused before its image path is read.
    if (!tilesetInfo || !init()) return false;
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(tilesetInfo->_sourceImage);
    if (!texture) {
        log("TMXLayer: tileset image '%s' does not load", tilesetInfo->_sourceImage.c_str());
        return false;
    }
    // The new texture is retained before any old one is released, so initialising again with the
    // same cached texture never drops its count in between.
    texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
    // If initTiles fails, the texture stays held and is released in the destructor.
    return initTiles(tilesetInfo, layerInfo, mapInfo);
}

std::string TMXLayer::getDescription() const {
    char text[64];
    std::snprintf(text, sizeof text, "<experimental::TMXLayer | tag = %d, size = %d,%d>", _tag,
                  static_cast<int>(_layerSize.width), static_cast<int>(_layerSize.height));
    return text;
}

}  // namespace experimental
}  // namespace mg
