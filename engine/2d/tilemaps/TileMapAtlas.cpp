/*
 * Loads a TGA picture as a grid of tile colours and sets up the atlas node from its non-black
 * pixels. create runs initWithTileFile, which reads the picture through loadTGA before the node
 * itself is set up. getTileAt and setTile then read and write single pixels through indexOf, and
 * releaseMap drops them all.
 */
#include "engine/2d/tilemaps/TileMapAtlas.h"

#include "engine/base/Data.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace mg {

TileMapAtlas* TileMapAtlas::create(const std::string& tile, const std::string& mapFile, int tileWidth,
                                   int tileHeight) {
    return initAutoreleased(new TileMapAtlas(), [&](TileMapAtlas* atlas) {
        return atlas->initWithTileFile(tile, mapFile, tileWidth, tileHeight);
    });
}

bool TileMapAtlas::initWithTileFile(const std::string& tile, const std::string& mapFile, int tileWidth,
                                    int tileHeight) {
    if (!loadTGA(mapFile)) return false;
    // Only non-black pixels are counted, so a 4 by 4 map with 3 coloured pixels passes 3 as the
    // last argument to AtlasNode::initWithTileFile.
    long used = 0;
    for (const Color3B& pixel : _pixels)
        if (pixel.r || pixel.g || pixel.b) ++used;
    return AtlasNode::initWithTileFile(tile, tileWidth, tileHeight, static_cast<int>(used));
}

bool TileMapAtlas::loadTGA(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    const Data data = files->getDataFromFile(files->fullPathForFilename(file));
    const unsigned char* bytes = data.getBytes();
    const size_t size = data.getSize();
    // A TGA header is 18 bytes, so anything shorter cannot hold the size and depth fields.
    if (size < 18) {
        log("TileMapAtlas: '%s' is no TGA picture", file.c_str());
        return false;
    }
    // These are the TGA header fields: id length, colour-map type and image type in the first
    // three bytes, and depth at byte 16. Width and height are little-endian 16-bit values at bytes
    // 12 and 14.
    const int idLength = bytes[0], colorMapType = bytes[1], imageType = bytes[2], bits = bytes[16];
    const int width = bytes[12] | bytes[13] << 8, height = bytes[14] | bytes[15] << 8;
    // Bit 5 of the descriptor byte means the rows are stored top first. Without it, the file lists
    // the bottom row first.
    const bool topDown = (bytes[17] & 0x20) != 0;
    const size_t pixelSize = static_cast<size_t>(bits / 8);
    // Pixel data starts after the header and the image id field.
    const size_t start = 18 + static_cast<size_t>(idLength);
    // Only uncompressed true-colour data (type 2) without a colour map is accepted, at 24 or 32
    // bits and at most MAX_PIXELS. size < start is tested before the subtraction, so the remaining
    // length cannot wrap.
    if (colorMapType != 0 || imageType != 2 || (bits != 24 && bits != 32) || width == 0 || height == 0 ||
        static_cast<long>(width) * height > MAX_PIXELS || size < start ||
        size - start < static_cast<size_t>(width) * static_cast<size_t>(height) * pixelSize) {
        log("TileMapAtlas: '%s' is no uncompressed 24 or 32 bit TGA picture", file.c_str());
        return false;
    }
    // _pixels always runs from the top row. In a bottom-first file of height 4, file row 0 lands
    // in map row 3.
    _pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color3B());
    for (int row = 0; row < height; ++row) {
        const unsigned char* p = bytes + start + static_cast<size_t>(row) * width * pixelSize;
        Color3B* out = &_pixels[static_cast<size_t>(topDown ? row : height - 1 - row) * width];
        // TGA stores each pixel as blue, green, red (then alpha at 32 bits), so bytes 2, 1 and 0
        // give red, green and blue. The pixelSize stride skips alpha.
        for (int x = 0; x < width; ++x, p += pixelSize) out[x] = Color3B(p[2], p[1], p[0]);
    }
    // The sizes change only after a complete load, so a failed load leaves the earlier map and
    // sizes as they were.
    _width = width;
    _height = height;
    return true;
}

// The negated test also refuses NaN coordinates. Fractions are cut down, so (2.7, 1.2) on a map 5
// wide gives 1 * 5 + 2 = 7.
long TileMapAtlas::indexOf(const Vec2& position) const {
    if (!(position.x >= 0.0f && position.y >= 0.0f && position.x < _width && position.y < _height) ||
        _pixels.empty())
        return -1;
    return static_cast<long>(position.y) * _width + static_cast<long>(position.x);
}

Color3B TileMapAtlas::getTileAt(const Vec2& position) const {
    const long index = indexOf(position);
    return index < 0 ? Color3B() : _pixels[static_cast<size_t>(index)];
}

void TileMapAtlas::setTile(const Color3B& tile, const Vec2& position) {
    const long index = indexOf(position);
    if (index < 0) {
        log("TileMapAtlas::setTile: invalid position (%g, %g)", position.x, position.y);
        return;
    }
    _pixels[static_cast<size_t>(index)] = tile;
}

void TileMapAtlas::releaseMap() {
    // Swapping with an empty vector frees the storage, which clear() would keep. The zero sizes
    // then put every position outside the map.
    std::vector<Color3B>().swap(_pixels);
    _width = _height = 0;
}

}  // namespace mg
