/*
 * Declares the adapter through which the director reaches a GLView. There is one override per
 * DirectorView operation, and each forwards to the view's member of the same name.
 */
#pragma once
#include "engine/runtime/DirectorView.h"

namespace mg {

// The views as the director sees them.
class GLViewDirectorView : public DirectorView {
public:
    Ref* asRef(GLView* view) const override;
    // True only once the view has made a GL context.
    bool hasGLContext(const GLView* view) const override;
    bool makeContextCurrent(GLView* view) const override;
    Size getDrawingSize(const GLView* view) const override;
    Size getFrameSize(const GLView* view) const override;
    Rect getViewPortRect(const GLView* view) const override;
    Size getDesignResolutionSize(const GLView* view) const override;
    Size getVisibleSize(const GLView* view) const override;
    Vec2 getVisibleOrigin(const GLView* view) const override;
    void setViewPortInPoints(GLView* view, float x, float y, float w, float h) const override;
    void end(GLView* view) const override;
};

}  // namespace mg
