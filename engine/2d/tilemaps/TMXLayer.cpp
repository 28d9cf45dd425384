/*
 * Builds a tile layer as a sprite batch. The tileset image is loaded through the texture cache,
 * the batch is sized from the layer's tile data, and initTiles then fills the layer from the three
 * records.
 */
#include "engine/2d/tilemaps/TMXLayer.h"

#include <algorithm>
#include <cstdio>

#include "engine/2d/tilemaps/TMXTilesetInfo.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/renderer/TextureAtlas.h"
#include "engine/renderer/TextureCache.h"
#include "engine/runtime/Director.h"

namespace mg {

TMXLayer* TMXLayer::create(TMXTilesetInfo* tilesetInfo, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) {
    return initAutoreleased(new TMXLayer(), [&](TMXLayer* layer) {
        return layer->initWithTilesetInfo(tilesetInfo, layerInfo, mapInfo);
    });
}

bool TMXLayer::initWithTilesetInfo(TMXTilesetInfo* tilesetInfo, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) {
    // A null tileset fails before any image is loaded; a null layerInfo is allowed.
    if (!tilesetInfo) {
        log("TMXLayer: no tileset");
        return false;
    }
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(tilesetInfo->_sourceImage);
    if (!texture) {
        log("TMXLayer: tileset image '%s' does not load", tilesetInfo->_sourceImage.c_str());
        return false;
    }
    // Capacity is a third of the tile entries plus one, capped at MAX_CAPACITY, e.g. 300 entries
    // give 101 and no layerInfo gives 1.
    const ssize_t capacity = std::min<ssize_t>(TextureAtlas::MAX_CAPACITY,
                                               layerInfo ? static_cast<ssize_t>(layerInfo->_tiles.size()) / 3 + 1 : 1);
    // initTiles runs only after the batch init succeeds.
    return initWithTexture(texture, capacity) && initTiles(tilesetInfo, layerInfo, mapInfo);
}

std::string TMXLayer::getDescription() const {
    char text[64];
    // The layer size is cut to whole numbers, and snprintf cuts longer text to the 64-byte buffer.
    std::snprintf(text, sizeof text, "<TMXLayer | tag = %d, size = %d,%d>", _tag, static_cast<int>(_layerSize.width),
                  static_cast<int>(_layerSize.height));
    return text;
}

}  // namespace mg
