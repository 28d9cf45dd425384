/*
 * Creates sprite frames either from a file name, with no texture, or from a texture, and sends
 * both through init, which stores the rectangle, rotation, offset and original size and retains
 * the texture through setTexture. The short create forms fill in an unrotated frame with zero
 * offset and an original size equal to the rectangle's size. The destructor releases the retained
 * texture, and clone builds a new frame from the same fields.
 */
#include "engine/2d/nodes/SpriteFrame.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/renderer/Texture2D.h"

namespace mg {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    // For a rect of 32 by 48 at (10, 20), the original size is also 32 by 48, so the frame counts
    // as untrimmed.
    return create(filename, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    return initAutoreleased(new SpriteFrame(), [&](auto* frame) {
        // The texture stays null here, so only the file name identifies the image.
        return frame->init(nullptr, filename, rect, rotated, offset, originalSize);
    });
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    return initAutoreleased(new SpriteFrame(), [&](auto* frame) {
        // The file name is left empty because the texture is the source.
        return frame->init(texture, "", rect, rotated, offset, originalSize);
    });
}

SpriteFrame::~SpriteFrame() { MG_SAFE_RELEASE(_texture); }

bool SpriteFrame::init(Texture2D* texture, const std::string& filename, const Rect& rect, bool rotated,
                       const Vec2& offset, const Size& originalSize) {
    setTexture(texture);
    _textureFilename = filename;
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

void SpriteFrame::setTexture(Texture2D* texture) {
    // Returning early on the same texture keeps its reference count unchanged.
    if (_texture == texture) return;
    // Retaining before releasing means the frame never points at a texture whose reference it has
    // already dropped.
    MG_SAFE_RETAIN(texture);
    MG_SAFE_RELEASE(_texture);
    _texture = texture;
}

SpriteFrame* SpriteFrame::clone() const {
    return initAutoreleased(new SpriteFrame(), [&](auto* copy) {
        // init retains the shared texture again, so the original and the copy each hold their own
        // reference.
        return copy->init(_texture, _textureFilename, _rect, _rotated, _offset, _originalSize);
    });
}

}  // namespace mg
