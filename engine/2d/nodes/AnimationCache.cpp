/*
 * Keeps named animations in a process-wide cache that is created on first use and freed by
 * destroyInstance. Loading reads a property-list file into a value map. Format 1 lists frame names
 * with one delay unit each and a single delay. Format 2 lists dictionaries with per-frame delay
 * units and notifications, plus a loop count and a restore flag. Sprite sheets named under
 * properties are first loaded into SpriteFrameCache, where frame names are then looked up. A frame
 * that cannot be found is skipped with a log line.
 */
#include "engine/2d/nodes/AnimationCache.h"

#include "engine/2d/nodes/Animation.h"
#include "engine/2d/nodes/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/platform/FileUtils.h"

namespace mg {
namespace {
AnimationCache* g_animationCache = nullptr;
}  // namespace

AnimationCache* AnimationCache::getInstance() {
    if (!g_animationCache) g_animationCache = new AnimationCache();
    return g_animationCache;
}

void AnimationCache::destroyInstance() { MG_SAFE_RELEASE_NULL(g_animationCache); }

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    MG_ASSERT_RETURN(animation != nullptr, "animation should not be nil");
    _animations.insert(name, animation);
}

Animation* AnimationCache::getAnimation(const std::string& name) const { return _animations.at(name); }

void AnimationCache::removeAnimation(const std::string& name) { _animations.erase(name); }

void AnimationCache::addAnimationsWithFile(const std::string& plist) {
    MG_ASSERT_RETURN(!plist.empty(), "Invalid texture file name");
    // The full path is passed on so that sprite-sheet paths resolve relative to the plist's own
    // location.
    const std::string path = FileUtils::getInstance()->fullPathForFilename(plist);
    const ValueMap dictionary = FileUtils::getInstance()->getValueMapFromFile(path);
    if (dictionary.empty()) {
        log("AnimationCache: cannot read \"%s\"", plist.c_str());
        return;
    }
    addAnimationsWithDictionary(dictionary, path);
}

void AnimationCache::addAnimationsWithDictionary(const ValueMap& dictionary, const std::string& plist) {
    const ValueMap& animations = valueAt(dictionary, "animations").asValueMap();
    if (animations.empty()) {
        log("AnimationCache: no animations in \"%s\"", plist.c_str());
        return;
    }
    // A file without a properties section is read as format 1.
    int format = 1;
    const ValueMap& properties = valueAt(dictionary, "properties").asValueMap();
    if (!properties.empty()) {
        format = valueAt(properties, "format").asInt();
        for (const Value& sheet : valueAt(properties, "spritesheets").asValueVector()) {
            SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                FileUtils::getInstance()->fullPathFromRelativeFile(sheet.asString(), plist));
        }
    }
    // Sheets are loaded before the format is checked, so a file with an unsupported format still
    // adds its sprite frames.
    if (format != 1 && format != 2) {
        log("AnimationCache: animation format %d is not supported", format);
        return;
    }
    for (const auto& named : animations) addAnimation(named.first, named.second.asValueMap(), format);
}

void AnimationCache::addAnimation(const std::string& name, const ValueMap& description, int format) {
    SpriteFrameCache* frameCache = SpriteFrameCache::getInstance();
    Vector<AnimationFrame*> frames;
    for (const Value& item : valueAt(description, "frames").asValueVector()) {
        const ValueMap& itemMap = item.asValueMap();
        // In format 1 each item is a frame name; in format 2 it is a dictionary whose spriteframe
        // entry holds the name.
        const std::string frameName = format == 1 ? item.asString() : valueAt(itemMap, "spriteframe").asString();
        SpriteFrame* spriteFrame = frameCache->getSpriteFrameByName(frameName);
        if (!spriteFrame) {
            log("AnimationCache: animation \"%s\" refers to the frame \"%s\", which is not in the sprite-frame cache",
                name.c_str(), frameName.c_str());
            // A missing frame drops only that frame; the animation is still built from the frames
            // that were found.
            continue;
        }
        const float delayUnits = format == 1 ? 1.0f : valueAt(itemMap, "delayUnits").asFloat();
        AnimationFrame* frame = AnimationFrame::create(spriteFrame, delayUnits,
                                                       valueAt(itemMap, "notification").asValueMap());
        if (frame) frames.pushBack(frame);
    }
    // An animation with no usable frames is not added, and any earlier entry under this name is
    // kept.
    if (frames.empty()) {
        log("AnimationCache: animation \"%s\" has no frames found; not added", name.c_str());
        return;
    }
    Animation* animation;
    if (format == 1) {
        // Format 1 uses the default of one loop and never sets the restore flag.
        animation = Animation::create(frames, valueAt(description, "delay").asFloat());
    } else {
        const Value& loops = valueAt(description, "loops");
        animation = Animation::create(frames, valueAt(description, "delayPerUnit").asFloat(),
                                      loops.isNull() ? 1u : static_cast<unsigned int>(loops.asInt()));
        if (animation) animation->setRestoreOriginalFrame(valueAt(description, "restoreOriginalFrame").asBool());
    }
    // The key under the animations dictionary becomes the cache name.
    if (animation) _animations.insert(name, animation);
}

}  // namespace mg
