#pragma once
#include "engine/2d/Node.h"
#include "engine/2d/TMXMapContent.h"
#include "engine/2d/experimental/TMXLayer.h"

namespace mg {
namespace experimental {

// A tile map node whose children are plain-node tile layers.
class TMXTiledMap : public Node, public TMXMapContent {
public:
    // Null when the file is no tile map.
    static TMXTiledMap* create(const std::string& tmxFile);
    // From map text; images and tileset files are found under resourcePath.
    static TMXTiledMap* createWithXML(const std::string& tmxString, const std::string& resourcePath);

    // The layer of that name, or null.
    TMXLayer* getLayer(const std::string& layerName) { return dynamic_cast<TMXLayer*>(findLayer(layerName)); }
    std::string getDescription() const override;

protected:
    TMXTiledMap() = default;
    Node* mapNode() override { return this; }
    Node* makeLayer(TMXTilesetInfo* tileset, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) override {
        return TMXLayer::create(tileset, layerInfo, mapInfo);
    }
};

}  // namespace experimental
}  // namespace mg
