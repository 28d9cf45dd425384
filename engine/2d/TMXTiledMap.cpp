/*
 * Builds tile map nodes from a map file or from map text, and describes a map by its tag and child
 * count.
 */
#include "engine/2d/TMXTiledMap.h"

#include <cstdio>

#include "engine/base/InitAutoreleased.h"

namespace mg {

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) {
    // The map is built from the parsed map info only after init succeeds, because && stops early.
    // A false from either step fails the creation.
    return initAutoreleased(new TMXTiledMap(),
                            [&](TMXTiledMap* map) { return map->init() && map->buildWithMapInfo(TMXMapInfo::create(tmxFile)); });
}

TMXTiledMap* TMXTiledMap::createWithXML(const std::string& tmxString, const std::string& resourcePath) {
    return initAutoreleased(new TMXTiledMap(), [&](TMXTiledMap* map) {
        return map->init() && map->buildWithMapInfo(TMXMapInfo::createWithXML(tmxString, resourcePath));
    });
}

std::string TMXTiledMap::getDescription() const {
    // 48 bytes hold the description; snprintf cuts a longer text short rather than write past the
    // end.
    char text[48];
    std::snprintf(text, sizeof text, "<TMXTiledMap | Tag = %d, Layers = %d>", _tag,
                  static_cast<int>(_children.size()));
    return text;
}

}  // namespace mg
