/*
 * Gives the plain-node tile map a log description of its tag and its number of child nodes.
 */
#include "engine/2d/tilemaps/experimental/TMXTiledMap.h"

#include <cstdio>

namespace mg {
namespace experimental {

std::string TMXTiledMap::getDescription() const {
    char text[64];
    std::snprintf(text, sizeof text, "<experimental::TMXTiledMap | Tag = %d, Layers = %d>", _tag,
                  static_cast<int>(_children.size()));
    return text;
}

}  // namespace experimental
}  // namespace mg
