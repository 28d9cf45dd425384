/*
 * Defines how a texture frame is shown: a sprite node gets a sprite frame made from the texture
 * name with an empty rect. Non-sprite nodes and empty names are left unchanged.
 */
#include "engine/studio/timeline/TextureFrame.h"

#include "engine/2d/nodes/Sprite.h"
#include "engine/2d/nodes/SpriteFrame.h"

namespace mgstudio {
namespace timeline {

void TextureFrame::show(mg::Node* node, const std::string& textureName) const {
    auto* sprite = dynamic_cast<mg::Sprite*>(node);
    if (sprite && !textureName.empty()) sprite->setSpriteFrame(mg::SpriteFrame::create(textureName, mg::Rect()));
}

}  // namespace timeline
}  // namespace mgstudio
