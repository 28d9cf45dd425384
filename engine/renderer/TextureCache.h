#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace mg {
class Image;
class Texture2D;

// Textures by key, kept until removed: a file's texture under the file's
// full path, an image's under the key it was added with.
class TextureCache : public Ref {
public:
    TextureCache() = default;
    ~TextureCache() override;

    // The cached texture of the file, loading it on first use; null when the
    // file cannot be read as an image.
    Texture2D* addImage(const std::string& path);
    // The texture cached under the key, else a new one made from the image
    // and cached under the key (when it is not empty); null when the image
    // holds no picture.
    Texture2D* addImage(Image* image, const std::string& key);
    // Reads the file on a worker thread, then, in a later frame, makes and
    // caches its texture and calls back with it (null when the file is no
    // picture). A cached texture is handed to the callback at once; a file
    // that is not found gets no call.
    void addImageAsync(const std::string& path, const std::function<void(Texture2D*)>& callback);
    // The asynchronous loads of the file, or all of them, still cache their
    // textures but call nothing back.
    virtual void unbindImageAsync(const std::string& filename);
    virtual void unbindAllImageAsync();
    // Gives up the asynchronous loads not finished yet: no texture is made
    // and nothing is called back for them.
    void waitForQuit();

    // By key, else by the key's full path; null when neither is cached.
    Texture2D* getTextureForKey(const std::string& key) const;
    // Reads the file again into its cached texture, or loads it when it is
    // not cached; false when the file cannot be read as an image.
    bool reloadTexture(const std::string& fileName);
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    // Drops the textures that only the cache holds.
    void removeUnusedTextures();

    virtual std::string getDescription() const;
    // A line per texture (its key, references, name, size, bits per pixel and
    // memory), keys in order, then the totals.
    std::string getCachedTextureInfo() const;

private:
    // Where a key is held: as given, else as its full path.
    std::unordered_map<std::string, Texture2D*>::const_iterator find(const std::string& key) const;
    void finishAsyncLoad(const std::string& fullPath, const std::vector<unsigned char>& bytes);

    std::unordered_map<std::string, Texture2D*> _textures;  // retained
    // Files being read, with the callbacks waiting for them.
    std::unordered_map<std::string, std::vector<std::function<void(Texture2D*)>>> _asyncLoads;
};

}  // namespace mg
