#pragma once
#include <string>

#include "engine/2d/nodes/Animation.h"
#include "engine/base/Map.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace mg {

// Animations by name; the engine shares one cache. Animation lists are
// property lists: "animations" maps each name to its frames, named in the
// sprite-frame cache; "properties" gives the "format" (1 or 2) and the
// "spritesheets" to load first, beside the list.
class AnimationCache : public Ref {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    AnimationCache() = default;
    bool init() { return true; }

    // Retains the animation under the name, replacing one of that name.
    void addAnimation(Animation* animation, const std::string& name);
    // Null when no animation has the name.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);

    // plist is the list's path, against which its sprite sheets are found.
    void addAnimationsWithDictionary(const ValueMap& dictionary, const std::string& plist);
    void addAnimationsWithFile(const std::string& plist);

protected:
    // Format 1: "frames" names and one "delay"; format 2: "frames" of
    // "spriteframe", "delayUnits" and "notification", with "delayPerUnit",
    // "loops" and "restoreOriginalFrame".
    void addAnimation(const std::string& name, const ValueMap& description, int format);

    Map<std::string, Animation*> _animations;
};

}  // namespace mg
