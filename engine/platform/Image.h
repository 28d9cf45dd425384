#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/platform/PixelFormat.h"

namespace mg {

// A decoded picture. PNG files are read through libpng into 8-bit pixels:
// RGBA8888, RGB888, AI88 (grey and alpha) or I8 (grey); PNG files are written
// back as RGB or RGBA.
class Image : public Ref {
public:
    // The kind of file the picture came from.
    enum class Format { JPG, PNG, TIFF, WEBP, PVR, ETC, S3TC, ATITC, TGA, RAW_DATA, UNKOWN };

    // The largest picture taken in: a side of at most MAX_SIDE pixels and at
    // most MAX_PIXELS pixels in all.
    static constexpr int MAX_SIDE = 8192;
    static constexpr long MAX_PIXELS = 4096L * 4096L;
    // True when a width x height picture is within those limits (and not empty).
    static bool isSizeAllowed(long width, long height);

    Image() = default;

    // A file found through the search paths.
    bool initWithImageFile(const std::string& path);
    bool initWithImageData(const unsigned char* data, size_t size);
    // RGBA8888 pixels, rows from the top; dataLen must cover width x height x 4
    // bytes. bitsPerComponent must be 8.
    bool initWithRawData(const unsigned char* data, size_t dataLen, int width, int height, int bitsPerComponent,
                         bool preMulti = false);

    // Writes a PNG file (the name must end in ".png", in any case): RGB when
    // isToRGB or when the picture has no alpha, else RGBA. False for an empty
    // picture, another kind of file or a file that cannot be written.
    bool saveToFile(const std::string& filename, bool isToRGB = true);
    // The same without the log line: on failure the report is left in *error
    // (empty for an empty picture). It changes nothing of the image's, so a
    // worker thread may write an image that no other thread changes.
    bool writePng(const std::string& filename, bool isToRGB, std::string* error) const;

    const unsigned char* getData() const { return _data.data(); }
    size_t getDataLen() const { return _data.size(); }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    Format getFileType() const { return _fileType; }
    PixelFormat getRenderFormat() const { return _renderFormat; }
    // Bits of one pixel: 8 per channel; 0 for an empty picture.
    int getBitPerPixel() const;
    int getNumberOfMipmaps() const { return _numberOfMipmaps; }
    bool isCompressed() const { return false; }
    bool hasPremultipliedAlpha() const { return _hasPremultipliedAlpha; }
    bool hasAlpha() const;
    const std::string& getFilePath() const { return _filePath; }

    // Whether PVR pictures come with their colours already times alpha. No
    // PVR file is read; the setting is kept.
    static void setPVRImagesHavePremultipliedAlpha(bool haveAlphaPremultiplied);
    static bool getPVRImagesHavePremultipliedAlpha() { return s_pvrHavePremultipliedAlpha; }

private:
    int channels() const;

    static bool s_pvrHavePremultipliedAlpha;

    std::vector<unsigned char> _data;
    int _width = 0;
    int _height = 0;
    Format _fileType = Format::UNKOWN;
    PixelFormat _renderFormat = PixelFormat::NONE;
    int _numberOfMipmaps = 0;
    bool _hasPremultipliedAlpha = false;
    std::string _filePath;
};

}  // namespace mg
