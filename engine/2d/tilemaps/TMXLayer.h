#pragma once
#include "engine/2d/nodes/SpriteBatchNode.h"
#include "engine/2d/tilemaps/TMXTileLayer.h"

namespace mg {

// A tile layer drawn as a sprite batch of its tileset's image.
class TMXLayer : public SpriteBatchNode, public TMXTileLayer {
public:
    // Null for a missing record or a tileset image that does not load.
    static TMXLayer* create(TMXTilesetInfo* tilesetInfo, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo);

    // An empty layer with no tiles and no texture.
    TMXLayer() = default;
    bool initWithTilesetInfo(TMXTilesetInfo* tilesetInfo, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo);
    std::string getDescription() const override;

protected:
    Node* layerNode() override { return this; }
    Texture2D* tileTexture() const override { return getTexture(); }
};

}  // namespace mg
