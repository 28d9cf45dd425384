/*
 * Keeps textures keyed by a file's full path, or by a caller's key for a given image, and hands
 * the same texture back on every later request for that key. Each map entry owns the reference the
 * texture was created with, and removing the entry releases it. addImageAsync records the
 * request's callbacks in _asyncLoads under the full path and reads the file on an IO worker.
 * finishAsyncLoad then makes the texture and runs every waiting callback, so one read serves all
 * requests for a path. Unbinding clears an entry's callbacks but keeps the entry, so the load
 * still caches; waitForQuit erases the entries, so later finishes do nothing.
 */
#include "engine/renderer/TextureCache.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/base/Macros.h"
#include "engine/base/WeakPtr.h"
#include "engine/platform/AsyncTaskPool.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/renderer/Texture2D.h"

namespace mg {
namespace {

// A new texture of the image, or null when the image holds no picture.
Texture2D* textureOf(Image* image) {
    // On success the caller gets the texture with the single reference it was created with; on
    // failure that reference is dropped and null is returned.
    auto* texture = new Texture2D();
    if (texture->initWithImage(image)) return texture;
    texture->release();
    return nullptr;
}

// Files larger than this are not read.
constexpr size_t kMaxFileSize = 64u << 20;

}  // namespace

TextureCache::~TextureCache() { removeAllTextures(); }

std::unordered_map<std::string, Texture2D*>::const_iterator TextureCache::find(const std::string& key) const {
    auto it = _textures.find(key);
    // A key such as "a.png" that was cached as "/res/a.png" is still found. An empty key skips the
    // path lookup.
    if (it == _textures.end() && !key.empty()) it = _textures.find(FileUtils::getInstance()->fullPathForFilename(key));
    return it;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    // An empty full path means the file was not found, and nothing is cached.
    if (fullPath.empty()) return nullptr;
    auto it = _textures.find(fullPath);
    if (it != _textures.end()) return it->second;
    Image image;
    if (!image.initWithImageFile(fullPath)) return nullptr;
    Texture2D* texture = textureOf(&image);
    // A failed load caches nothing, so a later call tries the file again.
    if (texture) _textures[fullPath] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    MG_ASSERT_RETURN(image != nullptr, "TextureCache: image MUST not be nil", nullptr);
    auto it = _textures.find(key);
    if (it != _textures.end()) return it->second;
    Texture2D* texture = textureOf(image);
    if (!texture) return nullptr;
    // A texture with no key is not cached. It is autoreleased, so it goes when the pool drains
    // unless the caller retains it.
    if (key.empty()) {
        texture->autorelease();
    } else {
        _textures[key] = texture;
    }
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, const std::function<void(Texture2D*)>& callback) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    // A missing file returns without calling back, as the header states.
    if (fullPath.empty() || !FileUtils::getInstance()->isFileExist(fullPath)) return;
    auto it = _textures.find(fullPath);
    if (it != _textures.end()) {
        if (callback) callback(it->second);
        return;
    }
    // A load of this path is already running: the callback joins its list instead of starting a
    // second read.
    auto waiting = _asyncLoads.find(fullPath);
    if (waiting != _asyncLoads.end()) {
        waiting->second.push_back(callback);
        return;
    }
    // The entry is made before the task is queued, so a request arriving before the read finishes
    // joins it.
    _asyncLoads[fullPath].push_back(callback);
    // The worker fills this shared buffer, and the completion lambda reads it afterwards.
    auto bytes = std::make_shared<std::vector<unsigned char>>();
    // The weak pointer lets the completion skip finishing when the cache is already gone.
    WeakPtr<TextureCache> cache(this);
    AsyncTaskPool::getInstance()->enqueue(
        AsyncTaskPool::TaskType::TASK_IO,
        [cache, fullPath, bytes](void*) {
            if (TextureCache* self = cache.get()) self->finishAsyncLoad(fullPath, *bytes);
        },
        nullptr,
        [fullPath, bytes] { *bytes = FileUtils::readFullPath(fullPath, kMaxFileSize); });
}

void TextureCache::finishAsyncLoad(const std::string& fullPath, const std::vector<unsigned char>& bytes) {
    auto waiting = _asyncLoads.find(fullPath);
    // No entry means waitForQuit gave the load up. The bytes are dropped and nothing is called.
    if (waiting == _asyncLoads.end()) return;
    // The list is taken and the entry erased before any callback runs, so a callback that asks for
    // the same path starts a fresh load.
    const auto callbacks = std::move(waiting->second);
    _asyncLoads.erase(waiting);

    Texture2D* texture = nullptr;
    // A texture cached meanwhile, for example by a synchronous addImage, is kept and handed out;
    // the read bytes go unused.
    auto it = _textures.find(fullPath);
    if (it != _textures.end()) {
        texture = it->second;
    } else {
        Image image;
        // Bytes that do not decode leave texture null, and every waiting callback then gets null.
        if (image.initWithImageData(bytes.data(), bytes.size()) && (texture = textureOf(&image)))
            _textures[fullPath] = texture;
    }
    // The callbacks may change the cache: the texture stays alive for all of them.
    MG_SAFE_RETAIN(texture);
    for (const auto& callback : callbacks)
        if (callback) callback(texture);
    MG_SAFE_RELEASE(texture);
}

void TextureCache::unbindImageAsync(const std::string& filename) {
    auto waiting = _asyncLoads.find(FileUtils::getInstance()->fullPathForFilename(filename));
    // Only the callbacks are cleared: the entry stays, so finishAsyncLoad still caches the
    // texture.
    if (waiting != _asyncLoads.end()) waiting->second.clear();
}

void TextureCache::unbindAllImageAsync() {
    for (auto& waiting : _asyncLoads) waiting.second.clear();
}

void TextureCache::waitForQuit() { _asyncLoads.clear(); }

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = find(key);
    return it == _textures.end() ? nullptr : it->second;
}

bool TextureCache::reloadTexture(const std::string& fileName) {
    if (fileName.empty()) return false;
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(fileName);
    if (fullPath.empty()) return false;
    auto it = _textures.find(fullPath);
    // An uncached file is loaded fresh and cached under its full path.
    if (it == _textures.end()) return addImage(fullPath) != nullptr;
    Image image;
    // The cached texture is refilled in place, so everyone holding it sees the new pixels. A file
    // that fails to read leaves the texture unchanged.
    return image.initWithImageFile(fullPath) && it->second->initWithImage(&image);
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    // Every entry holding the texture is erased, and each one releases it once.
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second == texture) {
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = find(key);
    if (it == _textures.end()) return;
    it->second->release();
    _textures.erase(it);
}

void TextureCache::removeAllTextures() {
    // The map is emptied before any release runs, so code run by a released texture sees an empty
    // cache. The clear makes the moved-from map certainly empty.
    auto textures = std::move(_textures);
    _textures.clear();
    for (auto& entry : textures) entry.second->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of 1 is the cache's own reference, so no one else holds the texture.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

std::string TextureCache::getDescription() const {
    char text[64];
    std::snprintf(text, sizeof text, "<TextureCache | Number of textures = %zu>", _textures.size());
    return text;
}

std::string TextureCache::getCachedTextureInfo() const {
    std::vector<const std::pair<const std::string, Texture2D*>*> entries;
    for (const auto& entry : _textures) entries.push_back(&entry);
    // The keys are sorted because the unordered map gives no fixed order.
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
    std::string info;
    unsigned long totalBytes = 0;
    char line[128];
    for (const auto* entry : entries) {
        const Texture2D* texture = entry->second;
        const unsigned int bpp = texture->getBitsPerPixelForFormat();
        // The width is widened before multiplying; for example, 256 × 256 at 32 bpp gives 262144
        // bytes, reported as 256 KB.
        const unsigned long bytes = static_cast<unsigned long>(texture->getPixelsWide()) *
                                    static_cast<unsigned long>(texture->getPixelsHigh()) * bpp / 8;
        totalBytes += bytes;
        std::snprintf(line, sizeof line, "\" rc=%u id=%u %d x %d @ %u bpp => %lu KB\n",
                      texture->getReferenceCount(), texture->getName(), texture->getPixelsWide(),
                      texture->getPixelsHigh(), bpp, bytes / 1024);
        // The key is appended outside the 128-byte buffer, so a long key is never cut. The
        // buffer's text starts with the quote that closes the key.
        info += "\"" + entry->first + line;
    }
    // Totals, for example 3 textures of 256 KB each: 768 KB (0.75 MB).
    std::snprintf(line, sizeof line, "TextureCache: %zu textures, for %lu KB (%.2f MB)\n", entries.size(),
                  totalBytes / 1024, static_cast<double>(totalBytes) / (1024.0 * 1024.0));
    return info + line;
}

}  // namespace mg
