#pragma once
#include "engine/math/Mat4.h"

namespace mg {

// The old matrix-stack calls, over the director's model-view stack.
void kmGLPushMatrix();
void kmGLPopMatrix();
void kmGLTranslatef(float x, float y, float z);
void kmGLLoadMatrix(const Mat4& matrix);

}  // namespace mg
