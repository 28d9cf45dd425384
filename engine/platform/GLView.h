#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Size.h"

namespace mg {

// Bit counts of the OpenGL context a view is made with.
struct GLContextAttrs {
    int redBits;
    int greenBits;
    int blueBits;
    int alphaBits;
    int depthBits;
    int stencilBits;
};

// The surface the game is drawn on: its frame size and zoom, and the window
// it lives in.
class GLView : public Ref {
public:
    ~GLView() override;

    // The attributes views made from now on use.
    static void setGLContextAttrs(GLContextAttrs& glContextAttrs);
    static GLContextAttrs getGLContextAttrs();

    // Closes the view's window.
    virtual void end() = 0;
    virtual bool isOpenGLReady() = 0;
    virtual void swapBuffers() = 0;
    virtual bool windowShouldClose() { return false; }
    // Delivers the window's pending input.
    virtual void pollEvents() {}

    virtual const Size& getFrameSize() const { return _screenSize; }
    virtual void setFrameSize(float width, float height) { _screenSize = Size(width, height); }
    // Zoom of the window against the frame: the window shows frame x zoom pixels.
    virtual void setFrameZoomFactor(float zoomFactor) { _frameZoomFactor = zoomFactor; }
    virtual float getFrameZoomFactor() const { return _frameZoomFactor; }

    const std::string& getViewName() const { return _viewName; }
    void setViewName(const std::string& viewName) { _viewName = viewName; }

protected:
    GLView() = default;

    Size _screenSize;
    float _frameZoomFactor = 1.0f;
    std::string _viewName;

    static GLContextAttrs _glContextAttrs;
};

}  // namespace mg
