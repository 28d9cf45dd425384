#pragma once
#include <string>

#include "engine/2d/nodes/Sprite.h"
#include "engine/base/WeakPtr.h"

namespace mgstudio {
class Bone;

// The sprite that shows an image display of a bone, under the display's
// name. The bone is weak.
class Skin : public mg::Sprite {
public:
    static Skin* create();
    // Null when the file or the frame is missing.
    static Skin* create(const std::string& fileName);
    static Skin* createWithSpriteFrameName(const std::string& frameName);
    Skin() = default;

    bool initWithFile(const std::string& fileName);
    bool initWithSpriteFrameName(const std::string& frameName);

    void setBone(Bone* bone);
    Bone* getBone() const;
    void setDisplayName(const std::string& name) { _displayName = name; }
    const std::string& getDisplayName() const { return _displayName; }

    // Takes the bone's colour and opacity.
    void updateArmatureTransform();
    // The world transform of the skin's anchor point.
    mg::Mat4 getNodeToWorldTransformAR() const;

private:
    mg::WeakPtr<Bone> _bone;
    std::string _displayName;
};

}  // namespace mgstudio
