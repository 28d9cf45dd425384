#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace mg {
class GLView;
class Ref;

// What the director takes from its view, whose class lives in a layer above
// (the view layer provides it through Provided<DirectorView>). Views are only
// named here, never reached into.
class DirectorView {
public:
    // The view as the reference-counted object it is (the director retains it).
    virtual Ref* asRef(GLView* view) const = 0;
    virtual bool hasGLContext(const GLView* view) const = 0;
    // An off-screen view makes its context on first use.
    virtual bool makeContextCurrent(GLView* view) const = 0;
    virtual Size getDrawingSize(const GLView* view) const = 0;
    virtual Size getFrameSize(const GLView* view) const = 0;
    virtual Rect getViewPortRect(const GLView* view) const = 0;
    virtual Size getDesignResolutionSize(const GLView* view) const = 0;
    virtual Size getVisibleSize(const GLView* view) const = 0;
    virtual Vec2 getVisibleOrigin(const GLView* view) const = 0;
    virtual void setViewPortInPoints(GLView* view, float x, float y, float w, float h) const = 0;
    virtual void end(GLView* view) const = 0;

protected:
    ~DirectorView() = default;
};

}  // namespace mg
