#pragma once
#include <string>
#include <vector>

#include "engine/2d/nodes/AtlasNode.h"

namespace mg {

// An atlas node whose map is an uncompressed TGA picture (24 or 32 bits):
// the pixel at (x, y), counted from the top left, is the tile there, its red
// value naming the item of the tile image; black pixels are empty tiles.
class TileMapAtlas : public AtlasNode {
public:
    // Bound on the pixels of a map.
    static constexpr long MAX_PIXELS = 4096L * 4096L;

    // Null when the tile image or the map does not load.
    static TileMapAtlas* create(const std::string& tile, const std::string& mapFile, int tileWidth, int tileHeight);

    // An empty atlas with no map.
    TileMapAtlas() = default;
    bool initWithTileFile(const std::string& tile, const std::string& mapFile, int tileWidth, int tileHeight);
    // The tile's colour; black outside the map.
    Color3B getTileAt(const Vec2& position) const;
    // Sets the tile's colour; refused outside the map.
    void setTile(const Color3B& tile, const Vec2& position);
    // Frees the map: every tile reads black from then on.
    void releaseMap();
    int getMapWidth() const { return _width; }
    int getMapHeight() const { return _height; }

protected:
    bool loadTGA(const std::string& file);
    // The pixel index of the position, or -1 outside the map.
    long indexOf(const Vec2& position) const;

    std::vector<Color3B> _pixels;  // row by row from the top
    int _width = 0;
    int _height = 0;
};

}  // namespace mg
