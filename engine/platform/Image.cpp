#include "engine/platform/Image.h"

#include <png.h>

#include <cstring>

#include "engine/base/Data.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace mg {

bool Image::initWithImageFile(const std::string& path) {
    auto* files = FileUtils::getInstance();
    _filePath = files->fullPathForFilename(path);
    const Data data = files->getDataFromFile(_filePath);
    if (data.isNull()) return false;
    return initWithImageData(data.getBytes(), data.getSize());
}

bool Image::initWithImageData(const unsigned char* data, size_t size) {
    if (!data || size == 0) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        log("Image: cannot decode the picture: %s", image.message);
        return false;
    }
    const bool color = image.format & PNG_FORMAT_FLAG_COLOR;
    const bool alpha = image.format & PNG_FORMAT_FLAG_ALPHA;
    image.format = color ? (alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB) : (alpha ? PNG_FORMAT_GA : PNG_FORMAT_GRAY);
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        log("Image: cannot decode the picture: %s", image.message);
        png_image_free(&image);
        return false;
    }
    _data = std::move(pixels);
    _width = static_cast<int>(image.width);
    _height = static_cast<int>(image.height);
    _renderFormat = color ? (alpha ? Texture2D::PixelFormat::RGBA8888 : Texture2D::PixelFormat::RGB888)
                          : (alpha ? Texture2D::PixelFormat::AI88 : Texture2D::PixelFormat::I8);
    _hasPremultipliedAlpha = false;
    return true;
}

bool Image::hasAlpha() const {
    return _renderFormat == Texture2D::PixelFormat::RGBA8888 || _renderFormat == Texture2D::PixelFormat::AI88;
}

}  // namespace mg
