/*
 * Reads sprite sheets as value maps, builds one SpriteFrame per entry of their "frames" dictionary
 * and keeps the frames in a map by name in one lazily created cache. The file forms resolve the
 * sheet and texture paths and load the texture through the director's texture cache. They then
 * funnel into addSpriteFramesWithDictionary, which decodes each entry according to the sheet's
 * format. The removal methods collect names first and then erase them from the map in one call.
 */
#include "engine/2d/nodes/SpriteFrameCache.h"

#include <cstdlib>
#include <vector>

#include "engine/2d/nodes/SpriteFrame.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/runtime/Director.h"

namespace mg {
namespace {
// Created on the first getInstance call and released by destroyInstance.
SpriteFrameCache* g_spriteFrameCache = nullptr;

// The numbers of a text such as "{{1,2},{3,4}}", in order; at most count.
std::vector<float> numbersOf(const std::string& text, size_t count) {
    // Scans with strtof from left to right and ignores any text that does not start a number, so
    // "{{1,2},{3,4}}" with count 4 gives 1, 2, 3 and 4.
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p && numbers.size() < count) {
        char* end = nullptr;
        // When no number starts at p, strtof leaves end equal to p, and that one character is
        // skipped.
        const float value = std::strtof(p, &end);
        if (end != p) {
            numbers.push_back(value);
            p = end;
        } else {
            ++p;
        }
    }
    // Missing numbers become 0, so "{5}" with count 2 gives 5 and 0, and numbers beyond count are
    // never read.
    numbers.resize(count, 0.0f);
    return numbers;
}

Vec2 pointOf(const Value& text) {
    const auto n = numbersOf(text.asString(), 2);
    return Vec2(n[0], n[1]);
}

Size sizeOf(const Value& text) {
    const auto n = numbersOf(text.asString(), 2);
    return Size(n[0], n[1]);
}

Rect rectOf(const Value& text) {
    const auto n = numbersOf(text.asString(), 4);
    return Rect(n[0], n[1], n[2], n[3]);
}

// addSpriteFramesWithDictionary accepts only values 0 to 3 from this.
int formatOf(const ValueMap& sheet) { return valueAt(valueAt(sheet, "metadata").asValueMap(), "format").asInt(); }

// Parses the text in memory as a property list instead of reading a file.
ValueMap sheetFromText(const std::string& text) {
    return FileUtils::getInstance()->getValueMapFromData(text.data(), static_cast<int>(text.size()));
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!g_spriteFrameCache) g_spriteFrameCache = new SpriteFrameCache();
    return g_spriteFrameCache;
}

void SpriteFrameCache::destroyInstance() { MG_SAFE_RELEASE_NULL(g_spriteFrameCache); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    // The full path is kept so that a texture named in the metadata can be found relative to the
    // sheet.
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plist);
    const ValueMap sheet = FileUtils::getInstance()->getValueMapFromFile(fullPath);
    // An empty map is taken to mean the sheet could not be read.
    if (sheet.empty()) {
        log("SpriteFrameCache: cannot read the sheet \"%s\"", plist.c_str());
        return;
    }
    std::string texturePath = valueAt(valueAt(sheet, "metadata").asValueMap(), "textureFileName").asString();
    if (!texturePath.empty()) {
        texturePath = FileUtils::getInstance()->fullPathFromRelativeFile(texturePath, fullPath);
    } else {
        // Swaps the sheet's extension for ".png": "ui/icons.plist" becomes "ui/icons.png", while
        // "art.v2/sheet" keeps its name because the last dot is before the last slash, giving
        // "art.v2/sheet.png".
        texturePath = plist;
        const size_t dot = texturePath.find_last_of('.');
        const size_t slash = texturePath.find_last_of('/');
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) texturePath.erase(dot);
        texturePath += ".png";
    }
    // Loading goes through the shared texture cache, so a sheet whose texture is already loaded
    // reuses it.
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(texturePath);
    if (!texture) {
        log("SpriteFrameCache: cannot load the texture \"%s\" of \"%s\"", texturePath.c_str(), plist.c_str());
        return;
    }
    addSpriteFramesWithDictionary(sheet, texture);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName) {
    MG_ASSERT_RETURN(!textureFileName.empty(), "texture name should not be null");
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(textureFileName);
    if (!texture) {
        log("SpriteFrameCache: cannot load the texture \"%s\"", textureFileName.c_str());
        return;
    }
    addSpriteFramesWithFile(plist, texture);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    // The map is passed on as read, without the empty-sheet check of the one-argument form.
    addSpriteFramesWithDictionary(FileUtils::getInstance()->getValueMapFromFile(plist), texture);
}

void SpriteFrameCache::addSpriteFramesWithFileContent(const std::string& plistContent, Texture2D* texture) {
    addSpriteFramesWithDictionary(sheetFromText(plistContent), texture);
}

void SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& sheet, Texture2D* texture) {
    // Without a texture no frame is made.
    if (!texture) return;
    const int format = formatOf(sheet);
    if (format < 0 || format > 3) {
        log("SpriteFrameCache: sheet format %d is not supported", format);
        return;
    }
    // Each key of "frames" becomes the frame's name in the cache.
    for (const auto& named : valueAt(sheet, "frames").asValueMap()) {
        const ValueMap& f = named.second.asValueMap();
        Rect rect;
        Vec2 offset;
        Size originalSize;
        bool rotated = false;
        if (format == 0) {
            rect = Rect(valueAt(f, "x").asFloat(), valueAt(f, "y").asFloat(), valueAt(f, "width").asFloat(),
                        valueAt(f, "height").asFloat());
            offset = Vec2(valueAt(f, "offsetX").asFloat(), valueAt(f, "offsetY").asFloat());
            // Original sizes are stored as absolute values, so an originalWidth of -64 becomes 64.
            originalSize = Size(std::abs(valueAt(f, "originalWidth").asFloat()),
                                std::abs(valueAt(f, "originalHeight").asFloat()));
        } else if (format < 3) {
            // Formats 1 and 2 give brace strings, and only format 2 reads the rotation flag.
            rect = rectOf(valueAt(f, "frame"));
            offset = pointOf(valueAt(f, "offset"));
            originalSize = sizeOf(valueAt(f, "sourceSize"));
            rotated = format == 2 && valueAt(f, "rotated").asBool();
        } else {
            const Size spriteSize = sizeOf(valueAt(f, "spriteSize"));
            const Rect textureRect = rectOf(valueAt(f, "textureRect"));
            // Format 3 takes the position from textureRect but the size from spriteSize, so
            // textureRect "{{4,8},{30,30}}" with spriteSize "{20,10}" gives the rect (4, 8, 20,
            // 10).
            rect = Rect(textureRect.origin.x, textureRect.origin.y, spriteSize.width, spriteSize.height);
            offset = pointOf(valueAt(f, "spriteOffset"));
            originalSize = sizeOf(valueAt(f, "spriteSourceSize"));
            rotated = valueAt(f, "textureRotated").asBool();
        }
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, rotated, offset, originalSize);
        if (frame) _frames.insert(named.first, frame);
    }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    MG_ASSERT_RETURN(frame != nullptr, "frame should not be nil");
    _frames.insert(name, frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const { return _frames.at(name); }

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { _frames.erase(name); }

// Names are gathered first and erased after the loop, so the map is not changed while it is being
// iterated.
void SpriteFrameCache::removeUnusedSpriteFrames() {
    std::vector<std::string> unused;
    for (const auto& named : _frames)
        if (named.second->getReferenceCount() == 1) unused.push_back(named.first);
    _frames.erase(unused);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const ValueMap sheet = FileUtils::getInstance()->getValueMapFromFile(plist);
    if (sheet.empty()) {
        log("SpriteFrameCache: cannot read the sheet \"%s\"", plist.c_str());
        return;
    }
    removeSpriteFramesFromDictionary(sheet);
}

void SpriteFrameCache::removeSpriteFramesFromFileContent(const std::string& plistContent) {
    removeSpriteFramesFromDictionary(sheetFromText(plistContent));
}

void SpriteFrameCache::removeSpriteFramesFromDictionary(const ValueMap& sheet) {
    std::vector<std::string> named;
    // Only the sheet's frame names are used, so any cached frame of the same name is removed,
    // whichever texture it came from.
    for (const auto& frame : valueAt(sheet, "frames").asValueMap()) named.push_back(frame.first);
    _frames.erase(named);
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
    // Frames made from a file name have no texture, so a null argument would match them; it is
    // refused instead.
    if (!texture) return;
    std::vector<std::string> onTexture;
    for (const auto& named : _frames)
        if (named.second->getTexture() == texture) onTexture.push_back(named.first);
    _frames.erase(onTexture);
}

}  // namespace mg
