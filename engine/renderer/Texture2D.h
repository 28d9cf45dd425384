#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/platform/PixelFormat.h"

namespace mg {
class GLProgram;
class Image;

// A texture as state: its size, pixel format and parameters. Nothing is
// uploaded; the GL name is a number the texture is known by.
class Texture2D : public Ref {
public:
    using PixelFormat = mg::PixelFormat;

    Texture2D() = default;
    ~Texture2D() override;

    // The format given to textures made from images whose own format is AUTO.
    static void setDefaultAlphaPixelFormat(PixelFormat format) { s_defaultAlphaPixelFormat = format; }
    static PixelFormat getDefaultAlphaPixelFormat() { return s_defaultAlphaPixelFormat; }

    // Takes the image's size; AUTO keeps the image's own format.
    bool initWithImage(Image* image);
    bool initWithImage(Image* image, PixelFormat format);
    // A texture for a text: the dimensions when given, else a size measured
    // from the text (half the font size per character, the font size per line).
    bool initWithString(const char* text, const FontDefinition& definition);
    bool initWithString(const char* text, const std::string& fontName, float fontSize,
                        const Size& dimensions = Size(0, 0), TextHAlignment hAlignment = TextHAlignment::CENTER,
                        TextVAlignment vAlignment = TextVAlignment::TOP);

    void releaseGLTexture() { _name = 0; }
    void drawAtPoint(const Vec2& point) { (void)point; }
    void drawInRect(const Rect& rect) { (void)rect; }
    void generateMipmap() { _hasMipmaps = true; }
    bool hasMipmaps() const { return _hasMipmaps; }
    // Filters and wraps, as GL enumeration values.
    struct _TexParams {
        unsigned int minFilter;
        unsigned int magFilter;
        unsigned int wrapS;
        unsigned int wrapT;
    };
    void setTexParameters(const _TexParams& texParams) { _texParams = texParams; }
    const _TexParams& getTexParameters() const { return _texParams; }
    void setAliasTexParameters() { _antialiasEnabled = false; }
    void setAntiAliasTexParameters() { _antialiasEnabled = true; }
    bool isAntialiased() const { return _antialiasEnabled; }

    std::string getDescription() const;
    const char* getStringForFormat() const;
    unsigned int getBitsPerPixelForFormat() const { return getBitsPerPixelForFormat(_pixelFormat); }
    unsigned int getBitsPerPixelForFormat(PixelFormat format) const;

    PixelFormat getPixelFormat() const { return _pixelFormat; }
    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    unsigned int getName() const { return _name; }
    Size getContentSize() const;
    const Size& getContentSizeInPixels() const { return _contentSize; }
    bool hasPremultipliedAlpha() const { return _hasPremultipliedAlpha; }

    float getMaxS() const { return _maxS; }
    void setMaxS(float maxS) { _maxS = maxS; }
    float getMaxT() const { return _maxT; }
    void setMaxT(float maxT) { _maxT = maxT; }

    GLProgram* getGLProgram() const { return _glProgram; }
    void setGLProgram(GLProgram* program);

    // The text and layout of the last initWithString.
    const FontDefinition& getStringDefinition() const { return _stringDefinition; }

private:
    void setPixels(int wide, int high, PixelFormat format, bool premultipliedAlpha);

    static PixelFormat s_defaultAlphaPixelFormat;

    PixelFormat _pixelFormat = PixelFormat::DEFAULT;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    unsigned int _name = 0;
    float _maxS = 0;
    float _maxT = 0;
    Size _contentSize;
    bool _hasPremultipliedAlpha = false;
    bool _hasMipmaps = false;
    bool _antialiasEnabled = true;
    _TexParams _texParams{0x2601, 0x2601, 0x812F, 0x812F};  // linear, clamped to the edge
    GLProgram* _glProgram = nullptr;
    FontDefinition _stringDefinition;
};

}  // namespace mg
