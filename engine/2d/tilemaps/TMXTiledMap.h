#pragma once
#include "engine/2d/tilemaps/TMXLayer.h"
#include "engine/2d/tilemaps/TMXTiledMapOf.h"

namespace mg {

// A tile map node whose children are its tile layers.
class TMXTiledMap : public TMXTiledMapOf<TMXTiledMap, TMXLayer> {
public:
    std::string getDescription() const override;

protected:
    friend class TMXTiledMapOf<TMXTiledMap, TMXLayer>;
    TMXTiledMap() = default;
};

}  // namespace mg
