#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/base/Value.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace mg {

// The bits of a tile's global id that flip it; the others are the id.
enum TMXTileFlags_ : uint32_t {
    kTMXTileHorizontalFlag = 0x80000000u,
    kTMXTileVerticalFlag = 0x40000000u,
    kTMXTileDiagonalFlag = 0x20000000u,
    kTMXFlipedAll = kTMXTileHorizontalFlag | kTMXTileVerticalFlag | kTMXTileDiagonalFlag,
    kTMXFlippedMask = ~kTMXFlipedAll,
};
using TMXTileFlags = TMXTileFlags_;

// One layer of a tile map as read: its name, size, global tile ids (flag
// bits kept, row by row from the top) and properties.
class TMXLayerInfo : public Ref {
public:
    // Bound on the tiles of one layer.
    static constexpr long MAX_TILES = 1L << 22;

    TMXLayerInfo() = default;

    ValueMap& getProperties() { return _properties; }
    void setProperties(ValueMap properties) { _properties = std::move(properties); }

    std::string _name;
    Size _layerSize;
    std::vector<uint32_t> _tiles;  // width x height ids, or none
    bool _visible = true;
    unsigned char _opacity = 255;
    Vec2 _offset;

private:
    ValueMap _properties;
};

}  // namespace mg
