#pragma once
#include <string>

#include "engine/studio/timeline/ValueFrame.h"

namespace mgstudio {
namespace timeline {

// Gives a sprite node the image of a file.
class TextureFrame : public ValueFrame<TextureFrame, std::string> {
public:
    TextureFrame() = default;

    void setTextureName(const std::string& textureName) { _value = textureName; }
    const std::string& getTextureName() const { return _value; }

protected:
    void show(mg::Node* node, const std::string& textureName) const override;
};

}  // namespace timeline
}  // namespace mgstudio
