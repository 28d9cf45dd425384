/*
 * Keeps the engine's one shared sprite frame cache: getInstance makes it on the first call, and
 * destroyInstance releases it and clears the pointer, so the next getInstance starts empty. Frames
 * are added, found and removed by name.
 */
#include "engine/2d/SpriteFrameCache.h"

#include "engine/2d/SpriteFrame.h"
#include "engine/base/Macros.h"

namespace mg {
namespace {
SpriteFrameCache* g_spriteFrameCache = nullptr;
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!g_spriteFrameCache) g_spriteFrameCache = new SpriteFrameCache();
    return g_spriteFrameCache;
}

void SpriteFrameCache::destroyInstance() { MG_SAFE_RELEASE_NULL(g_spriteFrameCache); }

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // A null frame stops at the assertion macro, and nothing is stored.
    MG_ASSERT_RETURN(frame != nullptr, "frame should not be nil");
    _frames.insert(name, frame);
}

// A name that isn't stored gives null.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const { return _frames.at(name); }

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { _frames.erase(name); }

}  // namespace mg
