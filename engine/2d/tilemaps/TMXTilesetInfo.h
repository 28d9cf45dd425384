#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"

namespace mg {

// One tileset of a tile map: the ids from firstGid on name tiles of its image,
// left to right and top to bottom, inside the margin and apart by the spacing.
class TMXTilesetInfo : public Ref {
public:
    TMXTilesetInfo() = default;

    // The image rectangle of the tile id (flag bits ignored); tiles past
    // the image's last row keep counting rows down.
    Rect getRectForGID(uint32_t gid) const;

    std::string _name;
    uint32_t _firstGid = 0;
    Size _tileSize;
    int _spacing = 0;
    int _margin = 0;
    std::string _sourceImage;  // path of the image
    Size _imageSize;
};

}  // namespace mg
