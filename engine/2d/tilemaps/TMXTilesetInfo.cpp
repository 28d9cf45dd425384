/*
 * Finds where a tile id's picture lies in the tileset image by counting how many tiles fit across
 * the image.
 */
#include "engine/2d/tilemaps/TMXTilesetInfo.h"

#include "engine/2d/tilemaps/TMXLayerInfo.h"

namespace mg {

Rect TMXTilesetInfo::getRectForGID(uint32_t gid) const {
    const long tileWidth = static_cast<long>(_tileSize.width), tileHeight = static_cast<long>(_tileSize.height);
    const long stepX = tileWidth + _spacing, stepY = tileHeight + _spacing;
    // Width left for tiles: the image less both margins, plus one spacing because the last column
    // needs no gap after it. For example, image 100, tile 32, spacing 2 and margin 1 give usable
    // 100 and step 34, so 2 columns.
    const long usable = static_cast<long>(_imageSize.width) - 2L * _margin + _spacing;
    const long columns = stepX > 0 && usable > 0 ? usable / stepX : 0;
    const uint32_t index = (gid & kTMXFlippedMask) - _firstGid;  // ids below firstGid wrap around
    // When no column fits, every id maps to the first tile's place at the margin.
    if (columns <= 0) return Rect(static_cast<float>(_margin), static_cast<float>(_margin), _tileSize.width,
                                  _tileSize.height);
    // With 2 columns and step 34, index 5 is column 1 and row 2, which gives the rectangle at (35,
    // 69).
    const long column = static_cast<long>(index % static_cast<unsigned long>(columns));
    const long row = static_cast<long>(index / static_cast<unsigned long>(columns));
    return Rect(static_cast<float>(column * stepX + _margin), static_cast<float>(row * stepY + _margin),
                _tileSize.width, _tileSize.height);
}

}  // namespace mg
