#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/2d/nodes/Node.h"
#include "engine/base/Types.h"
#include "engine/math/Rect.h"
#include "engine/platform/Image.h"
#include "engine/renderer/Texture2D.h"

namespace mg {
class Sprite;

// An off-screen target: RGBA pixels of a fixed size, shown through a sprite
// of its texture. Clearing fills the pixels with the clear colour; newImage
// and saveToFile read them back.
class RenderTexture : public Node {
public:
    // The buffer bits of setClearFlags.
    static constexpr unsigned int CLEAR_COLOR = 0x4000;
    static constexpr unsigned int CLEAR_DEPTH = 0x0100;
    static constexpr unsigned int CLEAR_STENCIL = 0x0400;

    // Null for a size that is not positive or exceeds what an image takes.
    static RenderTexture* create(int w, int h);
    static RenderTexture* create(int w, int h, Texture2D::PixelFormat format);
    static RenderTexture* create(int w, int h, Texture2D::PixelFormat format, unsigned int depthStencilFormat);

    RenderTexture() = default;

    bool initWithWidthAndHeight(int w, int h, Texture2D::PixelFormat format);
    bool initWithWidthAndHeight(int w, int h, Texture2D::PixelFormat format, unsigned int depthStencilFormat);

    // Drawing goes into the pixels between begin and end.
    void begin();
    void end();
    void endToLua() { end(); }
    bool isDrawing() const { return _drawing; }
    void beginWithClear(float r, float g, float b, float a);
    void beginWithClear(float r, float g, float b, float a, float depthValue);
    void beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue);
    // begin, clear the colour, end.
    void clear(float r, float g, float b, float a);
    void clearDepth(float depthValue);
    void clearStencil(int stencilValue);

    // A new image of the pixels, top row first when flipImage (the pixels are
    // kept bottom row first), autoreleased; null before the target has a size.
    Image* newImage(bool flipImage = true);
    // Writes the pixels to the file under the writable path: the format form
    // takes PNG only; the other form goes by the ".png" ending.
    bool saveToFile(const std::string& fileName, Image::Format format, bool isRGBA = true);
    bool saveToFile(const std::string& fileName, bool isRGBA = true);

    const Color4F& getClearColor() const { return _clearColor; }
    void setClearColor(const Color4F& color) { _clearColor = color; }
    float getClearDepth() const { return _clearDepth; }
    void setClearDepth(float depth) { _clearDepth = depth; }
    int getClearStencil() const { return _clearStencil; }
    void setClearStencil(int stencil) { _clearStencil = stencil; }
    unsigned int getClearFlags() const { return _clearFlags; }
    void setClearFlags(unsigned int flags) { _clearFlags = flags; }
    // With autoDraw, each draw clears the buffers named by the clear flags.
    bool isAutoDraw() const { return _autoDraw; }
    void setAutoDraw(bool autoDraw) { _autoDraw = autoDraw; }
    void setKeepMatrix(bool keepMatrix) { _keepMatrix = keepMatrix; }
    bool isKeepMatrix() const { return _keepMatrix; }
    void setVirtualViewport(const Vec2& rtBegin, const Rect& fullRect, const Rect& fullViewport);
    const Rect& getFullViewport() const { return _fullViewport; }

    Sprite* getSprite() const { return _sprite; }
    // Retains the new sprite and releases the old one.
    void setSprite(Sprite* sprite);
    Texture2D* getTexture() const { return _texture; }
    unsigned int getDepthStencilFormat() const { return _depthStencilFormat; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    ~RenderTexture() override;

    void fill(const Color4F& color);

    std::vector<unsigned char> _pixels;  // RGBA, bottom row first
    int _width = 0;
    int _height = 0;
    Texture2D* _texture = nullptr;  // retained
    Sprite* _sprite = nullptr;      // retained
    Color4F _clearColor;
    float _clearDepth = 0;
    int _clearStencil = 0;
    unsigned int _clearFlags = 0;
    unsigned int _depthStencilFormat = 0;
    bool _autoDraw = false;
    bool _keepMatrix = false;
    bool _drawing = false;
    Vec2 _rtBegin;
    Rect _fullRect;
    Rect _fullViewport;
};

}  // namespace mg
