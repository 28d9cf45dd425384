#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/2d/tilemaps/TMXLayerInfo.h"
#include "engine/base/Value.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace mg {
class Node;
class Sprite;
class Texture2D;
class TMXMapInfo;
class TMXTilesetInfo;

// What both kinds of tile layer hold and do: the layer's name, sizes,
// orientation, tileset and properties, and one global id per tile (flag bits
// kept) with a sprite made for a tile when it is asked for. Positions out of
// the layer are refused (logged); ids read there are 0.
class TMXTileLayer {
public:
    const std::string& getLayerName() const { return _layerName; }
    void setLayerName(const std::string& layerName) { _layerName = layerName; }
    const Size& getLayerSize() const { return _layerSize; }
    // The tiles keep their place where the sizes overlap; new ones are empty.
    // A size past TMXLayerInfo::MAX_TILES is refused.
    void setLayerSize(const Size& size);
    const Size& getMapTileSize() const { return _mapTileSize; }
    void setMapTileSize(const Size& size) { _mapTileSize = size; }
    int getLayerOrientation() const { return _layerOrientation; }
    void setLayerOrientation(int orientation) { _layerOrientation = orientation; }
    ValueMap& getProperties() { return _properties; }
    void setProperties(const ValueMap& properties) { _properties = properties; }
    // The property, or an empty value.
    Value getProperty(const std::string& propertyName) const;
    TMXTilesetInfo* getTileSet() const { return _tileSet; }
    // Retains the new tileset and releases the old one.
    void setTileSet(TMXTilesetInfo* info);

    // The id of the tile without its flag bits; flags, when given, receive them.
    uint32_t getTileGIDAt(const Vec2& tileCoordinate, TMXTileFlags* flags = nullptr) const;
    // The id with its flag bits replaced by flags; 0 removes the tile.
    void setTileGID(uint32_t gid, const Vec2& tileCoordinate);
    void setTileGID(uint32_t gid, const Vec2& tileCoordinate, TMXTileFlags flags);
    void removeTileAt(const Vec2& tileCoordinate);
    // The tile's sprite, a child of the layer made when first asked for;
    // null for an empty tile or one out of the layer.
    Sprite* getTileAt(const Vec2& tileCoordinate);
    // Where the tile's lower left corner lies in the layer, by orientation.
    Vec2 getPositionAt(const Vec2& tileCoordinate) const;
    // Takes count ids (flag bits kept); tiles past them are emptied.
    void setTiles(const uint32_t* gids, size_t count);
    // Frees the ids: every tile reads as empty from then on.
    void releaseMap();
    // The layer's content size from its tiles.
    void setupTiles();
    // Gives the sprite the rectangle and flips of the id and the tile's position.
    void setupTileSprite(Sprite* sprite, const Vec2& position, uint32_t gid);

protected:
    TMXTileLayer() = default;
    virtual ~TMXTileLayer();
    TMXTileLayer(const TMXTileLayer&) = delete;
    TMXTileLayer& operator=(const TMXTileLayer&) = delete;

    virtual Node* layerNode() = 0;
    virtual Texture2D* tileTexture() const = 0;
    // Takes the records' values; false for a missing record.
    bool initTiles(TMXTilesetInfo* tilesetInfo, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo);
    // The index of the tile, or -1 (logged as the caller) when it is out of the layer.
    long indexOf(const Vec2& tileCoordinate, const char* caller) const;

    std::string _layerName;
    Size _layerSize;
    Size _mapTileSize;
    int _layerOrientation = 0;
    ValueMap _properties;
    TMXTilesetInfo* _tileSet = nullptr;  // retained
    std::vector<uint32_t> _tiles;        // width x height, or none once released
};

}  // namespace mg
