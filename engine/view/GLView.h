#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/platform/GLContextAttrs.h"

namespace mg {

// How the design resolution is fitted into the frame.
enum class ResolutionPolicy {
    EXACT_FIT,     // stretched to the frame: the two scales may differ
    NO_BORDER,     // the larger scale: the frame is filled, the design is cut
    SHOW_ALL,      // the smaller scale: the design is whole, with borders
    FIXED_HEIGHT,  // the height fits; the design width follows the frame
    FIXED_WIDTH,   // the width fits; the design height follows the frame
    UNKNOWN,       // none set: the design is the frame
};

class GLContext;
class Touch;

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
    // Ends a frame: shows it in the window, or finishes it off-screen.
    virtual void swapBuffers() = 0;
    // Makes the view's GL context current, making it first when the view
    // makes its context on first use; false when the view has none.
    virtual bool makeContextCurrent() { return false; }
    // The view's GL context when it has made one, else null.
    virtual GLContext* getGLContext() const { return nullptr; }
    // Size in pixels of the part of framebuffer 0 that shows the frame, from
    // its bottom left corner: the whole framebuffer unless the window keeps
    // room of its own (a menu bar) beside the game. Zero without a context.
    virtual Size getDrawingSize() const;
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

    // The design resolution, in points, and the policy that fits it into the
    // frame; the director's window size follows it.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy resolutionPolicy);
    Size getDesignResolutionSize() const { return layout().designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _resolutionPolicy; }
    float getScaleX() const { return layout().scaleX; }
    float getScaleY() const { return layout().scaleY; }
    // The part of the frame, in pixels, that shows the design.
    Rect getViewPortRect() const { return layout().viewPort; }
    // The part of the design that the frame shows.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getVisibleRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }
    // Taken only while no resolution policy is set: then it is the scale.
    virtual bool setContentScaleFactor(float scaleFactor);
    float getContentScaleFactor() const { return layout().scaleX; }
    bool isRetinaDisplay() const { return _retinaFactor > 1; }
    int getRetinaFactor() const { return _retinaFactor; }

    // Viewport and scissor box in design points, kept as state in frame pixels.
    void setViewPortInPoints(float x, float y, float w, float h);
    const Rect& getViewPortInPixels() const { return _glViewPort; }
    void setScissorInPoints(float x, float y, float w, float h);
    // The scissor box in design points.
    Rect getScissorRect() const;
    bool isScissorEnabled() const { return _scissorEnabled; }

    virtual void setIMEKeyboardState(bool open) { _imeKeyboardOpen = open; }
    bool isIMEKeyboardOpen() const { return _imeKeyboardOpen; }
    virtual void setCursorVisible(bool visible) { _cursorVisible = visible; }
    bool isCursorVisible() const { return _cursorVisible; }

    // Where the platform hands over touches: ids of its own and points in
    // frame pixels (origin top left). A new id gets a touch of its own until
    // it ends or is cancelled; each call dispatches one touch event to the
    // director's event dispatcher.
    void handleTouchesBegin(int num, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int num, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int num, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int num, const intptr_t ids[], const float xs[], const float ys[]);
    // The touches in progress.
    std::vector<Touch*> getAllTouches() const;

protected:
    GLView() = default;

    struct Layout {
        float scaleX;
        float scaleY;
        Size designSize;
        Rect viewPort;
    };
    Layout layout() const;
    // A point in frame pixels (origin top left) in design points.
    Vec2 frameToDesign(float x, float y) const;
    void handleTouches(int phase, int num, const intptr_t ids[], const float xs[], const float ys[]);
    void releaseTouches();

    Size _screenSize;
    float _frameZoomFactor = 1.0f;
    std::string _viewName;
    Size _designResolutionSize;
    ResolutionPolicy _resolutionPolicy = ResolutionPolicy::UNKNOWN;
    float _contentScaleFactor = 1.0f;
    int _retinaFactor = 1;
    Rect _glViewPort;
    Rect _scissorRect;
    bool _scissorEnabled = false;
    bool _imeKeyboardOpen = false;
    bool _cursorVisible = true;
    std::map<intptr_t, Touch*> _touches;  // by the platform's id; retained
    int _nextTouchId = 0;

    static GLContextAttrs _glContextAttrs;
};

}  // namespace mg
