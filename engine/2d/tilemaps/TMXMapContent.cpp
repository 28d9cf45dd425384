/*
 * Copies a parsed TMXMapInfo into the shared map state and turns each of its layers into a child
 * of the node that mapNode returns, built by the subclass's makeLayer. buildWithMapInfo picks a
 * tileset for each layer with tilesetForLayer, skips layers that get no tileset or fail to build,
 * and sizes the map node to its largest layer. findLayer and the lookups read back what it stored.
 */
#include "engine/2d/tilemaps/TMXMapContent.h"

#include <algorithm>

#include "engine/2d/nodes/Node.h"
#include "engine/2d/tilemaps/TMXTileLayer.h"
#include "engine/base/Log.h"

namespace mg {

TMXObjectGroup* TMXMapContent::getObjectGroup(const std::string& groupName) const {
    // Scans in group order, so when names repeat the first group wins.
    for (TMXObjectGroup* group : _objectGroups)
        if (group->getGroupName() == groupName) return group;
    return nullptr;
}

Value TMXMapContent::getProperty(const std::string& propertyName) const { return valueAt(_properties, propertyName); }

Value TMXMapContent::getPropertiesForGID(int gid) const {
    const auto found = _tileProperties.find(gid);
    return found == _tileProperties.end() ? Value() : found->second;
}

// Tilesets are tried from last to first, and each is checked against every tile of the layer; id 0
// (no tile) never matches. With first ids 1 and 101 and a layer holding only id 5, tileset 101
// matches nothing and tileset 1 is returned.
TMXTilesetInfo* TMXMapContent::tilesetForLayer(TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) {
    const Vector<TMXTilesetInfo*>& tilesets = mapInfo->getTilesets();
    for (auto it = tilesets.rbegin(); it != tilesets.rend(); ++it)
        for (uint32_t tile : layerInfo->_tiles) {
            const uint32_t gid = tile & kTMXFlippedMask;
            if (gid != 0 && gid >= (*it)->_firstGid) return *it;
        }
    return nullptr;
}

bool TMXMapContent::buildWithMapInfo(TMXMapInfo* mapInfo) {
    if (!mapInfo) return false;
    _mapSize = mapInfo->getMapSize();
    _tileSize = mapInfo->getTileSize();
    _mapOrientation = mapInfo->getOrientation();
    _objectGroups = mapInfo->getObjectGroups();
    _properties = mapInfo->getProperties();
    _tileProperties = mapInfo->getTileProperties();
    Node* map = mapNode();
    Size size;
    // Counts only layers actually added, so z-orders and tags stay contiguous when layers are
    // skipped.
    int index = 0;
    for (TMXLayerInfo* layerInfo : mapInfo->getLayers()) {
        TMXTilesetInfo* tileset = tilesetForLayer(layerInfo, mapInfo);
        if (!tileset) {
            log("TMX: layer '%s' has no tiles", layerInfo->_name.c_str());
            continue;
        }
        Node* layer = makeLayer(tileset, layerInfo, mapInfo);
        if (!layer) continue;
        map->addChild(layer, index, index);
        ++index;
        const Size& layerSize = layer->getContentSize();
        // Each side is the largest over all layers; with no layers the map node ends up 0 by 0 and
        // the build still succeeds.
        size = Size(std::max(size.width, layerSize.width), std::max(size.height, layerSize.height));
    }
    map->setContentSize(size);
    return true;
}

TMXTileLayer* TMXMapContent::findLayer(const std::string& layerName) {
    for (Node* child : mapNode()->getChildren())
        if (auto* layer = dynamic_cast<TMXTileLayer*>(child))
            if (layer->getLayerName() == layerName) return layer;
    return nullptr;
}

}  // namespace mg
