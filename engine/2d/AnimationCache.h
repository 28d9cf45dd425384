#pragma once
#include <string>

#include "engine/2d/Animation.h"
#include "engine/base/Map.h"
#include "engine/base/Ref.h"

namespace mg {

// Animations by name; the engine shares one cache.
class AnimationCache : public Ref {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    AnimationCache() = default;

    // Retains the animation under the name, replacing one of that name.
    void addAnimation(Animation* animation, const std::string& name);
    // Null when no animation has the name.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);

protected:
    Map<std::string, Animation*> _animations;
};

}  // namespace mg
