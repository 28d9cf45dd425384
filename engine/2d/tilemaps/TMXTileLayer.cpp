/*
 * Keeps a tile layer's global ids as a flat row-major vector of width times height, with row 0 at
 * the top, and makes sprites for tiles only when asked. initTiles copies a parsed layer and
 * retains its tileset. indexOf turns a position into a vector index or -1, and that index doubles
 * as the tag and z-order of the tile's sprite child on layerNode, which is how setTileGID and
 * removeTileAt find the sprite. getPositionAt maps tile coordinates to bottom-left pixel positions
 * for each orientation.
 */
#include "engine/2d/tilemaps/TMXTileLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/nodes/Node.h"
#include "engine/2d/nodes/Sprite.h"
#include "engine/2d/tilemaps/TMXMapInfo.h"
#include "engine/2d/tilemaps/TMXTilesetInfo.h"
#include "engine/base/Log.h"

namespace mg {

namespace {
// A side of a size as a tile count: 0 for negative or non-numbers.
long side(float value) { return value >= 1.0f && value <= TMXLayerInfo::MAX_TILES ? static_cast<long>(value) : 0; }
}  // namespace

TMXTileLayer::~TMXTileLayer() {
    // Balances the retain taken in setTileSet.
    if (_tileSet) _tileSet->release();
}

bool TMXTileLayer::initTiles(TMXTilesetInfo* tilesetInfo, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) {
    if (!tilesetInfo || !layerInfo || !mapInfo) {
        log("TMXLayer: a tileset, a layer and a map are needed");
        return false;
    }
    _layerName = layerInfo->_name;
    _layerSize = layerInfo->_layerSize;
    _tiles = layerInfo->_tiles;
    // Makes the length match the size: a layer with no data becomes all zeros, and extra ids are
    // dropped.
    _tiles.resize(static_cast<size_t>(side(_layerSize.width) * side(_layerSize.height)), 0u);
    _properties = layerInfo->getProperties();
    _mapTileSize = mapInfo->getTileSize();
    _layerOrientation = mapInfo->getOrientation();
    setTileSet(tilesetInfo);
    layerNode()->setPosition(layerInfo->_offset);
    layerNode()->setVisible(layerInfo->_visible);
    layerNode()->setOpacity(layerInfo->_opacity);
    setupTiles();
    return true;
}

void TMXTileLayer::setLayerSize(const Size& size) {
    const long width = side(size.width), height = side(size.height);
    // A size that is too large is refused, and the layer stays as it was.
    if (width * height > TMXLayerInfo::MAX_TILES) {
        log("TMXLayer::setLayerSize: %ld x %ld tiles are too many", width, height);
        return;
    }
    const long oldWidth = side(_layerSize.width), oldHeight = side(_layerSize.height);
    std::vector<uint32_t> tiles(static_cast<size_t>(width * height), 0u);
    // Keeps the overlapping top-left block: going from 4 x 3 to 2 x 5 copies columns 0-1 of rows
    // 0-2, and the rest is 0. A released, empty layer comes back all zeros.
    if (!_tiles.empty())
        for (long y = 0; y < std::min(height, oldHeight); ++y)
            for (long x = 0; x < std::min(width, oldWidth); ++x) tiles[y * width + x] = _tiles[y * oldWidth + x];
    _tiles.swap(tiles);
    _layerSize = size;
}

Value TMXTileLayer::getProperty(const std::string& propertyName) const { return valueAt(_properties, propertyName); }

void TMXTileLayer::setTileSet(TMXTilesetInfo* info) {
    if (info == _tileSet) return;
    // The new tileset is retained before the old one is released, so the layer holds exactly one
    // reference to its current tileset.
    if (info) info->retain();
    if (_tileSet) _tileSet->release();
    _tileSet = info;
}

long TMXTileLayer::indexOf(const Vec2& pos, const char* caller) const {
    const long width = side(_layerSize.width), height = side(_layerSize.height);
    if (_tiles.empty()) return -1;  // released, or no tiles at all
    // Negative, NaN and out-of-layer positions fail, as does a vector whose length no longer
    // matches the size. A null caller fails without logging.
    if (!(pos.x >= 0.0f && pos.y >= 0.0f && pos.x < width && pos.y < height) ||
        static_cast<size_t>(width * height) != _tiles.size()) {
        if (caller) log("%s: invalid position (%g, %g)", caller, pos.x, pos.y);
        return -1;
    }
    // Fractions are truncated: (2.7, 1.2) in a 10-wide layer gives index 12.
    return static_cast<long>(pos.y) * width + static_cast<long>(pos.x);
}

uint32_t TMXTileLayer::getTileGIDAt(const Vec2& pos, TMXTileFlags* flags) const {
    const long index = indexOf(pos, "TMXLayer::getTileGIDAt");
    // An invalid position reads as id 0 with no flags.
    const uint32_t tile = index < 0 ? 0u : _tiles[static_cast<size_t>(index)];
    if (flags) *flags = static_cast<TMXTileFlags>(tile & kTMXFlipedAll);
    return tile & kTMXFlippedMask;
}

void TMXTileLayer::setTileGID(uint32_t gid, const Vec2& pos) {
    // The flags come from gid's own top bits.
    setTileGID(gid, pos, static_cast<TMXTileFlags>(gid & kTMXFlipedAll));
}

void TMXTileLayer::setTileGID(uint32_t gid, const Vec2& pos, TMXTileFlags flags) {
    const long index = indexOf(pos, "TMXLayer::setTileGID");
    if (index < 0) return;
    const uint32_t id = gid & kTMXFlippedMask;
    if (id == 0) {
        removeTileAt(pos);
        return;
    }
    // The given flags replace any flag bits that gid carried.
    const uint32_t tile = id | (static_cast<uint32_t>(flags) & kTMXFlipedAll);
    _tiles[static_cast<size_t>(index)] = tile;
    // An existing sprite is refreshed, but none is created here.
    if (Node* child = layerNode()->getChildByTag(static_cast<int>(index)))
        if (auto* sprite = dynamic_cast<Sprite*>(child)) setupTileSprite(sprite, pos, tile);
}

void TMXTileLayer::removeTileAt(const Vec2& pos) {
    const long index = indexOf(pos, "TMXLayer::removeTileAt");
    if (index < 0) return;
    _tiles[static_cast<size_t>(index)] = 0;
    layerNode()->removeChildByTag(static_cast<int>(index), true);
}

Sprite* TMXTileLayer::getTileAt(const Vec2& pos) {
    const long index = indexOf(pos, "TMXLayer::getTileAt");
    // Empty tiles get no sprite.
    if (index < 0 || (_tiles[static_cast<size_t>(index)] & kTMXFlippedMask) == 0) return nullptr;
    if (Node* child = layerNode()->getChildByTag(static_cast<int>(index))) return dynamic_cast<Sprite*>(child);
    Sprite* sprite = tileTexture() ? Sprite::createWithTexture(tileTexture()) : Sprite::create();
    if (!sprite) return nullptr;
    setupTileSprite(sprite, pos, _tiles[static_cast<size_t>(index)]);
    // Both tag and z-order are the index, which indexOf keeps below MAX_TILES, so it fits in an
    // int.
    layerNode()->addChild(sprite, static_cast<int>(index), static_cast<int>(index));
    // Returns null if the sprite did not end up as a child of the layer node.
    return sprite->getParent() == layerNode() ? sprite : nullptr;
}

void TMXTileLayer::setupTileSprite(Sprite* sprite, const Vec2& pos, uint32_t gid) {
    if (!sprite) return;
    if (_tileSet) sprite->setTextureRect(_tileSet->getRectForGID(gid));
    // A zero anchor puts the sprite's bottom-left corner at the point getPositionAt returns.
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setPosition(getPositionAt(pos));
    sprite->setFlippedX((gid & kTMXTileHorizontalFlag) != 0);
    sprite->setFlippedY((gid & kTMXTileVerticalFlag) != 0);
    // The diagonal flag is shown as a 90 degree turn.
    sprite->setRotation((gid & kTMXTileDiagonalFlag) ? 90.0f : 0.0f);
}

Vec2 TMXTileLayer::getPositionAt(const Vec2& pos) const {
    const float width = _mapTileSize.width, height = _mapTileSize.height;
    const float layerWidth = static_cast<float>(side(_layerSize.width));
    const float layerHeight = static_cast<float>(side(_layerSize.height));
    switch (_layerOrientation) {
        case TMXOrientationIso:
            // With tiles of 64 x 32 and a 10 x 10 layer, (0, 0) lands at (288, 288).
            return Vec2(width / 2 * (layerWidth + pos.x - pos.y - 1), height / 2 * (layerHeight * 2 - pos.x - pos.y - 2));
        case TMXOrientationHex: {
            // Odd columns sit half a tile lower.
            const bool odd = std::fmod(std::floor(pos.x), 2.0f) != 0.0f;
            // Columns step by three quarters of the tile width.
            return Vec2(pos.x * width * 3 / 4, (layerHeight - pos.y - 1) * height - (odd ? height / 2 : 0.0f));
        }
        default:
            // Any other orientation, staggered included, is laid out as a grid: with 32 x 32 tiles
            // and a layer height of 10, (2, 3) gives (64, 192), and row 0 is the top row.
            return Vec2(pos.x * width, (layerHeight - pos.y - 1) * height);
    }
}

void TMXTileLayer::setTiles(const uint32_t* gids, size_t count) {
    const size_t tiles = static_cast<size_t>(side(_layerSize.width) * side(_layerSize.height));
    _tiles.assign(tiles, 0u);
    // A null gids leaves every tile 0; extra ids are ignored, and missing ones stay 0.
    if (gids) std::copy(gids, gids + std::min(count, tiles), _tiles.begin());
}

// Swapping with an empty vector frees the storage; afterwards indexOf rejects every position.
void TMXTileLayer::releaseMap() { std::vector<uint32_t>().swap(_tiles); }

void TMXTileLayer::setupTiles() {
    // A layer of 10 x 10 tiles of 32 gives a content size of 320 x 320.
    layerNode()->setContentSize(Size(side(_layerSize.width) * _mapTileSize.width,
                                     side(_layerSize.height) * _mapTileSize.height));
}

}  // namespace mg
