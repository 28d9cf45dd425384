/*
 * Decodes PNG bytes with libpng's simplified API into tightly packed 8-bit pixels, and writes such
 * pixels back out as PNG. initWithImageFile loads the bytes through FileUtils and hands them to
 * initWithImageData, which picks the channel layout and the matching render format.
 * initWithRawData instead copies caller RGBA8888 pixels. Both paths must pass isSizeAllowed, and
 * they replace the image's fields only after success, so a failed call keeps the previous picture.
 * saveToFile adds a log line around writePng, which converts into a separate buffer and leaves the
 * image untouched.
 */
#include "engine/platform/Image.h"

#include <png.h>

#include <cctype>
#include <cstring>

#include "engine/base/Data.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace mg {

bool Image::s_pvrHavePremultipliedAlpha = false;

bool Image::isSizeAllowed(long width, long height) {
    // The side limits are tested first, so the product is at most 8192 x 8192 and fits in long;
    // 4096 x 4096 passes, while 8192 x 4096 fails on MAX_PIXELS although both sides are allowed.
    return width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE && width * height <= MAX_PIXELS;
}

void Image::setPVRImagesHavePremultipliedAlpha(bool haveAlphaPremultiplied) {
    s_pvrHavePremultipliedAlpha = haveAlphaPremultiplied;
}

bool Image::initWithImageFile(const std::string& path) {
    auto* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(path);
    const Data data = files->getDataFromFile(fullPath);
    if (data.isNull()) return false;
    if (!initWithImageData(data.getBytes(), data.getSize())) return false;
    // Set only after decoding, because initWithImageData clears the path.
    _filePath = fullPath;
    return true;
}

bool Image::initWithImageData(const unsigned char* data, size_t size) {
    if (!data || size == 0) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Reads only the header, filling in width, height and the file's format flags.
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        log("Image: cannot decode the picture: %s", image.message);
        return false;
    }
    if (!isSizeAllowed(image.width, image.height)) {
        log("Image: a %u x %u picture is too large", image.width, image.height);
        png_image_free(&image);
        return false;
    }
    const bool color = image.format & PNG_FORMAT_FLAG_COLOR;
    const bool alpha = image.format & PNG_FORMAT_FLAG_ALPHA;
    // Only the colour and alpha flags are kept, so paletted or 16-bit files come out as plain
    // 8-bit channels in one of four layouts that match _renderFormat below.
    image.format = color ? (alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB) : (alpha ? PNG_FORMAT_GA : PNG_FORMAT_GRAY);
    // PNG_IMAGE_SIZE is row bytes times height for the chosen format, so a 10 x 5 RGB picture
    // needs 150 bytes; the stride of 0 in the next call means rows packed from the top.
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        log("Image: cannot decode the picture: %s", image.message);
        png_image_free(&image);
        return false;
    }
    _data = std::move(pixels);
    _width = static_cast<int>(image.width);
    _height = static_cast<int>(image.height);
    _fileType = Format::PNG;
    _renderFormat = color ? (alpha ? PixelFormat::RGBA8888 : PixelFormat::RGB888)
                          : (alpha ? PixelFormat::AI88 : PixelFormat::I8);
    _numberOfMipmaps = 1;
    _hasPremultipliedAlpha = false;
    _filePath.clear();
    return true;
}

bool Image::initWithRawData(const unsigned char* data, size_t dataLen, int width, int height, int bitsPerComponent,
                            bool preMulti) {
    if (!data || bitsPerComponent != 8 || !isSizeAllowed(width, height)) return false;
    // Four bytes per pixel: a 2 x 3 picture takes 24 bytes, and any bytes of data past that are
    // ignored.
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (dataLen < size) return false;
    _data.assign(data, data + size);
    _width = width;
    _height = height;
    _fileType = Format::RAW_DATA;
    _renderFormat = PixelFormat::RGBA8888;
    _numberOfMipmaps = 1;
    _hasPremultipliedAlpha = preMulti;
    _filePath.clear();
    return true;
}

int Image::channels() const {
    switch (_renderFormat) {
        case PixelFormat::RGBA8888: return 4;
        case PixelFormat::RGB888: return 3;
        case PixelFormat::AI88: return 2;
        case PixelFormat::I8: return 1;
        // Only the four formats that the init functions set have channels; any other gives 0,
        // which writePng treats as nothing to write.
        default: return 0;
    }
}

int Image::getBitPerPixel() const { return _data.empty() ? 0 : channels() * 8; }

bool Image::hasAlpha() const {
    return _renderFormat == PixelFormat::RGBA8888 || _renderFormat == PixelFormat::AI88;
}

bool Image::saveToFile(const std::string& filename, bool isToRGB) {
    std::string error;
    if (writePng(filename, isToRGB, &error)) return true;
    if (!error.empty()) log("%s", error.c_str());
    return false;
}

bool Image::writePng(const std::string& filename, bool isToRGB, std::string* error) const {
    // The last four characters are lower-cased, so "a.PNG" passes, while a name shorter than four
    // characters gives an empty extension and fails.
    std::string extension = filename.size() >= 4 ? filename.substr(filename.size() - 4) : "";
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension != ".png") {
        *error = "Image: cannot save \"" + filename + "\": only PNG files are written";
        return false;
    }
    const int from = channels();
    // Returns without setting *error, which is how an empty picture is told apart from a failed
    // write.
    if (_data.empty() || from == 0) return false;

    // Grey becomes RGB; alpha stays unless RGB is asked for.
    const bool alpha = hasAlpha() && !isToRGB;
    const int to = alpha ? 4 : 3;
    const size_t pixels = static_cast<size_t>(_width) * static_cast<size_t>(_height);
    std::vector<unsigned char> out(pixels * static_cast<size_t>(to));
    // An AI88 pixel (200, 128) with isToRGB false becomes 200, 200, 200, 128; an RGBA pixel with
    // isToRGB true keeps its first three bytes. Alpha is always taken from the last input byte.
    for (size_t i = 0; i < pixels; ++i) {
        const unsigned char* p = &_data[i * static_cast<size_t>(from)];
        unsigned char* q = &out[i * static_cast<size_t>(to)];
        const bool grey = from < 3;
        q[0] = p[0];
        q[1] = grey ? p[0] : p[1];
        q[2] = grey ? p[0] : p[2];
        if (alpha) q[3] = p[from - 1];
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_width);
    image.height = static_cast<png_uint_32>(_height);
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, filename.c_str(), 0, out.data(), 0, nullptr)) {
        *error = "Image: cannot save \"" + filename + "\": " + image.message;
        return false;
    }
    return true;
}

}  // namespace mg
