#pragma once
#include <string>

#include "engine/2d/SpriteFrame.h"
#include "engine/base/Map.h"
#include "engine/base/Ref.h"

namespace mg {

// Sprite frames by name, shared by the engine.
class SpriteFrameCache : public Ref {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Retains the frame under the name, replacing a frame of that name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when no frame has the name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames() { _frames.clear(); }

protected:
    SpriteFrameCache() = default;

    Map<std::string, SpriteFrame*> _frames;
};

}  // namespace mg
