/*
 * Stores the shared context attributes, which default to RGB 5-6-5, 16-bit depth, and no alpha or
 * stencil.
 */
#include "engine/platform/GLView.h"

namespace mg {

GLContextAttrs GLView::_glContextAttrs = {5, 6, 5, 0, 16, 0};

GLView::~GLView() = default;

void GLView::setGLContextAttrs(GLContextAttrs& glContextAttrs) { _glContextAttrs = glContextAttrs; }

GLContextAttrs GLView::getGLContextAttrs() { return _glContextAttrs; }

}  // namespace mg
