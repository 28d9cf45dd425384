#pragma once
#include <string>

#include "engine/2d/nodes/Node.h"
#include "engine/2d/tilemaps/TMXMapContent.h"
#include "engine/base/InitAutoreleased.h"

namespace mg {

// A tile map node whose children are tile layers of the kind Layer; Map is
// the map class itself, which befriends this base for its constructor.
template <class Map, class Layer>
class TMXTiledMapOf : public Node, public TMXMapContent {
public:
    // Null when the file is no tile map.
    static Map* create(const std::string& tmxFile) {
        return initAutoreleased(new Map(),
                                [&](Map* map) { return map->init() && map->buildWithMapInfo(TMXMapInfo::create(tmxFile)); });
    }
    // From map text; images and tileset files are found under resourcePath.
    static Map* createWithXML(const std::string& tmxString, const std::string& resourcePath) {
        return initAutoreleased(new Map(), [&](Map* map) {
            return map->init() && map->buildWithMapInfo(TMXMapInfo::createWithXML(tmxString, resourcePath));
        });
    }

    // The layer of that name, or null.
    Layer* getLayer(const std::string& layerName) { return dynamic_cast<Layer*>(findLayer(layerName)); }

protected:
    TMXTiledMapOf() = default;
    Node* mapNode() override { return this; }
    Node* makeLayer(TMXTilesetInfo* tileset, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) override {
        return Layer::create(tileset, layerInfo, mapInfo);
    }
};

}  // namespace mg
