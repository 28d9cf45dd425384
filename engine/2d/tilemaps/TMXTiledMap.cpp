/*
 * Gives the tile map a log description built from its tag and its number of child nodes.
 */
#include "engine/2d/tilemaps/TMXTiledMap.h"

#include <cstdio>

namespace mg {

std::string TMXTiledMap::getDescription() const {
    char text[48];
    std::snprintf(text, sizeof text, "<TMXTiledMap | Tag = %d, Layers = %d>", _tag,
                  static_cast<int>(_children.size()));
    return text;
}

}  // namespace mg
