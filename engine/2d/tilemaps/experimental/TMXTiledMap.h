#pragma once
#include "engine/2d/tilemaps/TMXTiledMapOf.h"
#include "engine/2d/tilemaps/experimental/TMXLayer.h"

namespace mg {
namespace experimental {

// A tile map node whose children are plain-node tile layers.
class TMXTiledMap : public TMXTiledMapOf<TMXTiledMap, TMXLayer> {
public:
    std::string getDescription() const override;

protected:
    friend class TMXTiledMapOf<TMXTiledMap, TMXLayer>;
    TMXTiledMap() = default;
};

}  // namespace experimental
}  // namespace mg
