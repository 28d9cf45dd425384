#pragma once
#include "engine/2d/nodes/Node.h"
#include "engine/2d/tilemaps/TMXTileLayer.h"

namespace mg {
namespace experimental {

// A tile layer that is a plain node: its tile sprites are its children.
class TMXLayer : public Node, public TMXTileLayer {
public:
    // Null for a missing record or a tileset image that does not load.
    static TMXLayer* create(TMXTilesetInfo* tilesetInfo, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo);

    // An empty layer with no tiles and no texture.
    TMXLayer() = default;
    ~TMXLayer() override;
    bool initWithTilesetInfo(TMXTilesetInfo* tilesetInfo, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo);
    std::string getDescription() const override;

protected:
    Node* layerNode() override { return this; }
    Texture2D* tileTexture() const override { return _texture; }

    Texture2D* _texture = nullptr;  // retained
};

}  // namespace experimental
}  // namespace mg
