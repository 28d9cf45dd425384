#pragma once
#include <string>

#include "engine/base/Ref.h"

namespace mgstudio {

enum class DisplayType { Sprite, Armature, Particle };

// What a bone can show: an image, an armature or a particle system, by name.
class DisplayData : public mg::Ref {
public:
    static DisplayData* create();
    // The texture name of a display name: the name without its extension.
    static std::string changeDisplayToTexture(const std::string& displayName);
    DisplayData() = default;

    // Copies the name of other (nothing for null).
    virtual void copy(DisplayData* other);

    DisplayType displayType = DisplayType::Sprite;
    std::string displayName;
};

}  // namespace mgstudio
