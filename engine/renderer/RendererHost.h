#pragma once
#include "engine/math/Mat4.h"

namespace mg {
class TextureCache;

// The director's three matrix stacks.
enum class MATRIX_STACK_TYPE { MATRIX_STACK_MODELVIEW, MATRIX_STACK_PROJECTION, MATRIX_STACK_TEXTURE };

// What textures, texture atlases and GL programs take from the object that
// runs the frames (the director, which provides itself through
// Provided<RendererHost>): the content scale, the tops of the matrix stacks
// and the texture cache.
class RendererHost {
public:
    virtual float getContentScaleFactor() const = 0;
    virtual Mat4 getMatrix(MATRIX_STACK_TYPE type) const = 0;
    virtual TextureCache* getTextureCache() = 0;

protected:
    ~RendererHost() = default;
};

}  // namespace mg
