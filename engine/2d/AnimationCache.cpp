/*
 * Keeps the engine's one shared animation cache: getInstance makes it on the first call, and
 * destroyInstance releases it and clears the pointer, so a later getInstance starts a new, empty
 * cache.
 */
#include "engine/2d/AnimationCache.h"

#include "engine/2d/Animation.h"
#include "engine/base/Macros.h"

namespace mg {
namespace {
AnimationCache* g_animationCache = nullptr;
}

AnimationCache* AnimationCache::getInstance() {
    if (!g_animationCache) g_animationCache = new AnimationCache();
    return g_animationCache;
}

void AnimationCache::destroyInstance() { MG_SAFE_RELEASE_NULL(g_animationCache); }

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    // A null animation stops at the assertion macro, and nothing is stored.
    MG_ASSERT_RETURN(animation != nullptr, "animation should not be nil");
    _animations.insert(name, animation);
}

// A lookup by name through the map; a missing name gives null.
Animation* AnimationCache::getAnimation(const std::string& name) const { return _animations.at(name); }

void AnimationCache::removeAnimation(const std::string& name) { _animations.erase(name); }

}  // namespace mg
