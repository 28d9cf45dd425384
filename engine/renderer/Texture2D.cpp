/*
 * Keeps a texture's description without uploading any pixels. Each init works out a size and a
 * pixel format and passes them to setPixels, which resets the coordinates and the mipmap flag.
 * setPixels also hands out a fresh name from a counter shared by all textures. Format names and
 * bits per pixel come from a lookup table, and the content size in points is derived from the
 * host's content scale when asked for.
 */
#include "engine/renderer/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/base/Macros.h"
#include "engine/base/Provided.h"
#include "engine/platform/Image.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/RendererHost.h"

namespace mg {

namespace {

struct FormatInfo {
    Texture2D::PixelFormat format;
    const char* name;
    unsigned int bitsPerPixel;
};

const FormatInfo kFormats[] = {
    {Texture2D::PixelFormat::BGRA8888, "BGRA8888", 32},
    {Texture2D::PixelFormat::RGBA8888, "RGBA8888", 32},
    {Texture2D::PixelFormat::RGB888, "RGB888", 24},
    {Texture2D::PixelFormat::RGB565, "RGB565", 16},
    {Texture2D::PixelFormat::A8, "A8", 8},
    {Texture2D::PixelFormat::I8, "I8", 8},
    {Texture2D::PixelFormat::AI88, "AI88", 16},
    {Texture2D::PixelFormat::RGBA4444, "RGBA4444", 16},
    {Texture2D::PixelFormat::RGB5A1, "RGB5A1", 16},
    {Texture2D::PixelFormat::PVRTC4, "PVRTC4", 4},
    {Texture2D::PixelFormat::PVRTC4A, "PVRTC4A", 4},
    {Texture2D::PixelFormat::PVRTC2, "PVRTC2", 2},
    {Texture2D::PixelFormat::PVRTC2A, "PVRTC2A", 2},
    {Texture2D::PixelFormat::ETC, "ETC", 4},
    {Texture2D::PixelFormat::S3TC_DXT1, "S3TC_DXT1", 4},
    {Texture2D::PixelFormat::S3TC_DXT3, "S3TC_DXT3", 8},
    {Texture2D::PixelFormat::S3TC_DXT5, "S3TC_DXT5", 8},
    {Texture2D::PixelFormat::ATC_RGB, "ATC_RGB", 4},
    {Texture2D::PixelFormat::ATC_EXPLICIT_ALPHA, "ATC_EXPLICIT_ALPHA", 8},
    {Texture2D::PixelFormat::ATC_INTERPOLATED_ALPHA, "ATC_INTERPOLATED_ALPHA", 8},
};

const FormatInfo* infoOf(Texture2D::PixelFormat format) {
    for (const auto& info : kFormats)
        if (info.format == format) return &info;
    return nullptr;
}

// The counter starts at 0 and is pre-incremented, so the first name handed out is 1 and a re-init
// gets a new name.
unsigned int g_lastName = 0;

}  // namespace

Texture2D::PixelFormat Texture2D::s_defaultAlphaPixelFormat = Texture2D::PixelFormat::RGBA8888;

Texture2D::~Texture2D() { MG_SAFE_RELEASE(_glProgram); }

void Texture2D::setPixels(int wide, int high, PixelFormat format, bool premultipliedAlpha) {
    _pixelsWide = wide;
    _pixelsHigh = high;
    _pixelFormat = format;
    _contentSize = Size(static_cast<float>(wide), static_cast<float>(high));
    // Coordinates of 1 mean the whole texture is used; any earlier setMaxS or setMaxT is undone.
    _maxS = 1;
    _maxT = 1;
    _hasPremultipliedAlpha = premultipliedAlpha;
    _hasMipmaps = false;
    _name = ++g_lastName;
}

bool Texture2D::initWithImage(Image* image) { return initWithImage(image, PixelFormat::AUTO); }

bool Texture2D::initWithImage(Image* image, PixelFormat format) {
    MG_ASSERT_RETURN(image != nullptr, "Texture2D. Can't create Texture. UIImage is nil", false);
    if (image->getWidth() <= 0 || image->getHeight() <= 0) return false;
    // For example, a NONE request on an image whose render format is AUTO ends up with the default
    // alpha format, which is RGBA8888 unless it has been changed.
    if (format == PixelFormat::AUTO || format == PixelFormat::NONE) format = image->getRenderFormat();
    if (format == PixelFormat::AUTO) format = s_defaultAlphaPixelFormat;
    setPixels(image->getWidth(), image->getHeight(), format, image->hasPremultipliedAlpha());
    return true;
}

bool Texture2D::initWithString(const char* text, const FontDefinition& definition) {
    if (!text || !*text) return false;
    Size size = definition._dimensions;
    // A width or height not above zero discards both and measures the text by bytes: for "ab\ncde"
    // at size 20, longest is 3 and lines is 2, which gives 30 by 40.
    if (size.width <= 0 || size.height <= 0) {
        size_t longest = 0, lines = 1, current = 0;
        for (const char* c = text; *c; ++c) {
            if (*c == '\n') {
                ++lines;
                current = 0;
            } else {
                longest = std::max(longest, ++current);
            }
        }
        // A font size below 1 counts as 1, so nonempty text never measures zero.
        const float fontSize = static_cast<float>(std::max(definition._fontSize, 1));
        size = Size(std::ceil(fontSize * 0.5f * static_cast<float>(longest)), fontSize * static_cast<float>(lines));
    }
    _stringDefinition = definition;
    setPixels(static_cast<int>(size.width), static_cast<int>(size.height), PixelFormat::RGBA8888, true);
    return true;
}

bool Texture2D::initWithString(const char* text, const std::string& fontName, float fontSize, const Size& dimensions,
                               TextHAlignment hAlignment, TextVAlignment vAlignment) {
    FontDefinition definition;
    definition._fontName = fontName;
    // The float size is truncated, so 12.7 becomes 12.
    definition._fontSize = static_cast<int>(fontSize);
    definition._dimensions = dimensions;
    definition._alignment = hAlignment;
    definition._vertAlignment = vAlignment;
    return initWithString(text, definition);
}

Size Texture2D::getContentSize() const {
    const RendererHost* host = Provided<RendererHost>::get();
    const float scale = host ? host->getContentScaleFactor() : 1.0f;
    // With no host, or a scale not above zero, the pixel size is returned; 200 by 100 pixels at
    // scale 2 gives 100 by 50.
    return scale > 0 ? Size(_contentSize.width / scale, _contentSize.height / scale) : _contentSize;
}

std::string Texture2D::getDescription() const {
    char text[160];
    std::snprintf(text, sizeof text, "<Texture2D | Name = %u | Dimensions = %d x %d | Coordinates = (%.2f, %.2f)>",
                  _name, _pixelsWide, _pixelsHigh, _maxS, _maxT);
    return text;
}

const char* Texture2D::getStringForFormat() const {
    const FormatInfo* info = infoOf(_pixelFormat);
    // Formats missing from the table, such as AUTO, read as "AUTO" here and as 0 bits in
    // getBitsPerPixelForFormat.
    return info ? info->name : "AUTO";
}

unsigned int Texture2D::getBitsPerPixelForFormat(PixelFormat format) const {
    const FormatInfo* info = infoOf(format);
    return info ? info->bitsPerPixel : 0;
}

void Texture2D::setGLProgram(GLProgram* program) {
    // Setting the same program again leaves its reference count unchanged.
    if (program == _glProgram) return;
    MG_SAFE_RETAIN(program);
    MG_SAFE_RELEASE(_glProgram);
    _glProgram = program;
}

}  // namespace mg
