/*
 * Keeps an in-memory RGBA byte buffer the size of the target, beside a texture made from a zeroed
 * image of the same size and a vertically flipped sprite showing that texture. begin and end only
 * toggle the drawing flag. Clearing fills the buffer with a colour and records depth and stencil
 * values. newImage copies the buffer into an autoreleased image, flipped top to bottom if asked,
 * and saveToFile writes that image as a PNG under the writable path.
 */
#include "engine/2d/nodes/RenderTexture.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/2d/nodes/Sprite.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/base/ReplaceRetained.h"
#include "engine/platform/FileUtils.h"

namespace mg {
namespace {

// Maps 0 to 1 onto 0 to 255 with rounding: 0.5 gives lround(127.5) = 128. Values at or above 1
// give 255, while zero, negatives and NaN give 0, because NaN > 0 is false.
unsigned char toByte(float component) {
    if (!(component > 0)) return 0;  // also NaN
    return component >= 1 ? 255 : static_cast<unsigned char>(std::lround(component * 255));
}

bool endsWithPng(const std::string& name) {
    // Compares the last four characters case-insensitively, so "shot.PNG" passes; names shorter
    // than four characters fail.
    if (name.size() < 4) return false;
    std::string ending = name.substr(name.size() - 4);
    for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ending == ".png";
}

}  // namespace

RenderTexture* RenderTexture::create(int w, int h) { return create(w, h, Texture2D::PixelFormat::RGBA8888, 0); }

RenderTexture* RenderTexture::create(int w, int h, Texture2D::PixelFormat format) {
    return create(w, h, format, 0);
}

RenderTexture* RenderTexture::create(int w, int h, Texture2D::PixelFormat format, unsigned int depthStencilFormat) {
    return initAutoreleased(new RenderTexture(), [&](RenderTexture* target) {
        return target->initWithWidthAndHeight(w, h, format, depthStencilFormat);
    });
}

RenderTexture::~RenderTexture() {
    MG_SAFE_RELEASE(_sprite);
    MG_SAFE_RELEASE(_texture);
}

bool RenderTexture::initWithWidthAndHeight(int w, int h, Texture2D::PixelFormat format) {
    return initWithWidthAndHeight(w, h, format, 0);
}

bool RenderTexture::initWithWidthAndHeight(int w, int h, Texture2D::PixelFormat format,
                                           unsigned int depthStencilFormat) {
    if (!Image::isSizeAllowed(w, h)) {
        log("RenderTexture: a %d x %d target is refused", w, h);
        return false;
    }
    // Four zeroed bytes per pixel: a 2 x 3 target starts with 24 bytes of transparent black.
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    auto* image = new Image();
    const bool made = image->initWithRawData(pixels.data(), pixels.size(), w, h, 8);
    auto* texture = new Texture2D();
    // The texture is built only from an image that was made; the image is released on both paths.
    const bool textured = made && texture->initWithImage(image, format);
    image->release();
    // Nothing on the node changes until the texture exists, so a failed re-init keeps the previous
    // texture, pixels and size.
    if (!textured) {
        texture->release();
        return false;
    }
    MG_SAFE_RELEASE(_texture);
    _texture = texture;
    _pixels.swap(pixels);
    _width = w;
    _height = h;
    _depthStencilFormat = depthStencilFormat;
    setContentSize(Size(static_cast<float>(w), static_cast<float>(h)));
    Sprite* sprite = Sprite::createWithTexture(_texture);
    // A failed sprite is still passed to setSprite, which then stores null.
    if (sprite) sprite->setFlippedY(true);
    setSprite(sprite);
    return true;
}

void RenderTexture::setSprite(Sprite* sprite) {
    replaceRetained(_sprite, sprite);
}

void RenderTexture::setVirtualViewport(const Vec2& rtBegin, const Rect& fullRect, const Rect& fullViewport) {
    _rtBegin = rtBegin;
    _fullRect = fullRect;
    _fullViewport = fullViewport;
}

void RenderTexture::begin() { _drawing = true; }

void RenderTexture::end() { _drawing = false; }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    // The colour clear touches only the byte buffer; depth and stencil values are just stored by
    // the longer forms.
    fill(Color4F(r, g, b, a));
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depthValue) {
    beginWithClear(r, g, b, a);
    // The colour fill happens first and the depth value is stored afterwards; the stencil form
    // adds its value after both.
    _clearDepth = depthValue;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue) {
    beginWithClear(r, g, b, a, depthValue);
    _clearStencil = stencilValue;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

void RenderTexture::clearDepth(float depthValue) {
    begin();
    _clearDepth = depthValue;
    end();
}

void RenderTexture::clearStencil(int stencilValue) {
    begin();
    _clearStencil = stencilValue;
    end();
}

void RenderTexture::fill(const Color4F& color) {
    const unsigned char rgba[4] = {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    // Copies the four bytes into each pixel slot; an empty buffer, before init, leaves nothing to
    // fill.
    for (size_t i = 0; i < _pixels.size(); i += 4) std::copy(rgba, rgba + 4, &_pixels[i]);
}

void RenderTexture::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    Node::draw(renderer, transform, flags);
    // Without autoDraw, drawing leaves the pixels alone; with it, only the colour bit of the clear
    // flags changes the buffer here.
    if (!_autoDraw) return;
    if (_clearFlags & CLEAR_COLOR) fill(_clearColor);
}

Image* RenderTexture::newImage(bool flipImage) {
    // The buffer is empty until an init succeeds.
    if (_pixels.empty()) return nullptr;
    const size_t row = static_cast<size_t>(_width) * 4;
    // A copy is flipped, so the stored buffer keeps its row order.
    std::vector<unsigned char> rows(_pixels);
    if (flipImage) {
        // Swaps rows from both ends inward: with a height of 4, rows 0 and 3 swap, then rows 1 and
        // 2. A height of 1 starts with top equal to bottom and swaps nothing.
        for (size_t top = 0, bottom = static_cast<size_t>(_height) - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(&rows[top * row], &rows[top * row] + row, &rows[bottom * row]);
    }
    auto* image = new Image();
    image->initWithRawData(rows.data(), rows.size(), _width, _height, 8);
    image->autorelease();
    return image;
}

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA) {
    if (!endsWithPng(fileName)) {
        log("RenderTexture: cannot save \"%s\": only PNG files are written", fileName.c_str());
        return false;
    }
    // The ending has already been checked, so the PNG form can only fail on the image or the
    // write.
    return saveToFile(fileName, Image::Format::PNG, isRGBA);
}

bool RenderTexture::saveToFile(const std::string& fileName, Image::Format format, bool isRGBA) {
    if (format != Image::Format::PNG) {
        log("RenderTexture: cannot save \"%s\": only PNG files are written", fileName.c_str());
        return false;
    }
    Image* image = newImage(true);
    // The image is flipped before writing; a null image makes the save return false without
    // writing.
    return image && image->saveToFile(FileUtils::getInstance()->getWritablePath() + fileName, !isRGBA);
}

}  // namespace mg
