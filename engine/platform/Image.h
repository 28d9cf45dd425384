#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/renderer/Texture2D.h"

namespace mg {

// A decoded picture. PNG files are read through libpng into 8-bit pixels:
// RGBA8888, RGB888, AI88 (grey and alpha) or I8 (grey).
class Image : public Ref {
public:
    Image() = default;

    // A file found through the search paths.
    bool initWithImageFile(const std::string& path);
    bool initWithImageData(const unsigned char* data, size_t size);

    const unsigned char* getData() const { return _data.data(); }
    size_t getDataLen() const { return _data.size(); }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    Texture2D::PixelFormat getRenderFormat() const { return _renderFormat; }
    bool hasPremultipliedAlpha() const { return _hasPremultipliedAlpha; }
    bool hasAlpha() const;
    const std::string& getFilePath() const { return _filePath; }

private:
    std::vector<unsigned char> _data;
    int _width = 0;
    int _height = 0;
    Texture2D::PixelFormat _renderFormat = Texture2D::PixelFormat::NONE;
    bool _hasPremultipliedAlpha = false;
    std::string _filePath;
};

}  // namespace mg
