#pragma once
#include <string>

#include "engine/2d/nodes/SpriteFrame.h"
#include "engine/base/Map.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace mg {
class Texture2D;

// Sprite frames by name, shared by the engine. Sheets are property lists
// whose "frames" dictionary gives each frame's rectangle in the texture, its
// offset, whether it is stored rotated and its untrimmed size ("metadata"
// "format" 0 to 3 name these differently).
class SpriteFrameCache : public Ref {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    bool init() { return true; }

    // The texture is the file named in the sheet's metadata (beside the
    // sheet), else the sheet's name ending in ".png"; without a texture
    // nothing is added.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // The sheet is the text itself.
    void addSpriteFramesWithFileContent(const std::string& plistContent, Texture2D* texture);

    // Retains the frame under the name, replacing a frame of that name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when no frame has the name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames() { _frames.clear(); }
    // Frames that only the cache holds.
    void removeUnusedSpriteFrames();
    // The frames a sheet names.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromFileContent(const std::string& plistContent);
    void removeSpriteFramesFromTexture(Texture2D* texture);

protected:
    SpriteFrameCache() = default;

    void addSpriteFramesWithDictionary(const ValueMap& sheet, Texture2D* texture);
    void removeSpriteFramesFromDictionary(const ValueMap& sheet);

    Map<std::string, SpriteFrame*> _frames;
};

}  // namespace mg
