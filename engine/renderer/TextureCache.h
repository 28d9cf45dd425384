#pragma once
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"

namespace mg {
class Texture2D;

// Textures made from image files, one per full path, kept until removed.
class TextureCache : public Ref {
public:
    TextureCache() = default;
    ~TextureCache() override;

    // The cached texture of the file, loading it on first use; null when the
    // file cannot be read as an image.
    Texture2D* addImage(const std::string& path);
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeAllTextures();
    // Drops the textures that only the cache holds.
    void removeUnusedTextures();

private:
    std::unordered_map<std::string, Texture2D*> _textures;  // retained
};

}  // namespace mg
