#pragma once
#include <string>

#include "engine/2d/tilemaps/TMXMapInfo.h"

namespace mg {
class Node;
class TMXTileLayer;

// What both kinds of tile map hold and do: sizes, orientation, object
// groups, properties and the properties of tiles, and the layers built from
// a parsed map as children of the map node.
class TMXMapContent {
public:
    const Size& getMapSize() const { return _mapSize; }
    void setMapSize(const Size& mapSize) { _mapSize = mapSize; }
    const Size& getTileSize() const { return _tileSize; }
    void setTileSize(const Size& tileSize) { _tileSize = tileSize; }
    int getMapOrientation() const { return _mapOrientation; }
    void setMapOrientation(int orientation) { _mapOrientation = orientation; }
    Vector<TMXObjectGroup*>& getObjectGroups() { return _objectGroups; }
    void setObjectGroups(const Vector<TMXObjectGroup*>& groups) { _objectGroups = groups; }
    // The group of that name, or null.
    TMXObjectGroup* getObjectGroup(const std::string& groupName) const;
    ValueMap& getProperties() { return _properties; }
    void setProperties(const ValueMap& properties) { _properties = properties; }
    // The property, or an empty value.
    Value getProperty(const std::string& propertyName) const;
    // The properties of the tile id (a map), or an empty value.
    Value getPropertiesForGID(int gid) const;

protected:
    TMXMapContent() = default;
    virtual ~TMXMapContent() = default;
    TMXMapContent(const TMXMapContent&) = delete;
    TMXMapContent& operator=(const TMXMapContent&) = delete;

    virtual Node* mapNode() = 0;
    // A layer of the map's own kind, or null.
    virtual Node* makeLayer(TMXTilesetInfo* tileset, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) = 0;
    // Takes the map's values and adds a layer for each layer with tiles.
    bool buildWithMapInfo(TMXMapInfo* mapInfo);
    // The tile layer child whose layer name is layerName, or null.
    TMXTileLayer* findLayer(const std::string& layerName);

    Size _mapSize;
    Size _tileSize;
    int _mapOrientation = TMXOrientationOrtho;
    Vector<TMXObjectGroup*> _objectGroups;
    ValueMap _properties;
    ValueMapIntKey _tileProperties;

private:
    // The last tileset that holds one of the layer's ids, or null.
    static TMXTilesetInfo* tilesetForLayer(TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo);
};

}  // namespace mg
