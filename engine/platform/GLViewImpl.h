#pragma once
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/platform/GLContext.h"
#include "engine/platform/GLView.h"

struct GLFWwindow;

namespace desktop {
class Window;
}

namespace mg {

// The desktop view. Its window is always a platform window, which carries the
// title, the outer rectangle, the menu bar and the window procedure. When a
// display is available (DISPLAY is set) a real window with an OpenGL context
// shows it, and its input (close, F5, dropped files, moves) reaches the
// platform window as messages; without a display the view is headless and
// draws into an off-screen GL context of the frame size, made on first use
// (making one loads the software renderer, which takes a while).
// SIGINT and SIGTERM ask the window to close.
class GLViewImpl : public GLView {
public:
    // Null when the window cannot be made; the view is autoreleased.
    static GLViewImpl* createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor = 1.0f);
    // A view of 960 x 640.
    static GLViewImpl* create(const std::string& viewName);
    // A view of the primary monitor's size; 960 x 640 without a display.
    static GLViewImpl* createWithFullScreen(const std::string& viewName);

    void end() override;
    bool isOpenGLReady() override;
    void swapBuffers() override;
    bool makeContextCurrent() override;
    GLContext* getGLContext() const override { return _context.get(); }
    bool windowShouldClose() override;
    void pollEvents() override;
    void setFrameSize(float width, float height) override;
    void setFrameZoomFactor(float zoomFactor) override;

    desktop::Window* getNativeWindow() const { return _window.get(); }
    // True when the view is shown in a real window on a display.
    bool hasDisplayWindow() const { return _displayWindow != nullptr; }

protected:
    GLViewImpl();
    ~GLViewImpl() override;

    bool initWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor);
    bool createDisplayWindow(int width, int height);
    void destroyDisplayWindow();
    void destroyContext();
    // Size of the window's drawing area: the frame times the zoom.
    int viewWidth() const;
    int viewHeight() const;

    static void onDisplayClose(GLFWwindow* window);
    static void onDisplayKey(GLFWwindow* window, int key, int scancode, int action, int mods);
    static void onDisplayDrop(GLFWwindow* window, int count, const char** paths);
    static void onDisplayMove(GLFWwindow* window, int x, int y);
    static void onDisplayIconify(GLFWwindow* window, int iconified);

    std::unique_ptr<desktop::Window> _window;
    GLFWwindow* _displayWindow = nullptr;
    // The display window's context, or the off-screen one.
    std::unique_ptr<GLContext> _context;
    bool _contextFailed = false;
    // Where the display window was last put, to follow moves of the platform window.
    int _shownLeft = 0;
    int _shownTop = 0;
};

}  // namespace mg
