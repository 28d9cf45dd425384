#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/platform/GLContext.h"
#include "engine/view/GLView.h"

struct GLFWwindow;

namespace desktop {
class Window;
class WindowPresenter;
}

namespace mg {

// The desktop view. Its window is always a platform window, which carries the
// title, the outer rectangle, the menu bar and the window procedure. When a
// display is available (DISPLAY is set) a real window shows it with its menu
// bar, dialogs and edit controls (see desktop::WindowPresenter); the game is
// drawn in the window's lower part, the frame times the zoom, below the menu
// bar. The frames are drawn off-screen at the window's size and copied into
// the window (see GLContext). The window's input reaches the game: the left
// button is touch 0, every button, move and scroll a mouse event, keys are
// keyboard events and typed text goes to the input method's attached
// delegate; points are the view's design points. Close, F5, dropped files and
// moves reach the platform window as messages. Input is handed on after the
// window's events are read (pollEvents), never from inside them. Without a
// display the view is headless and draws into an off-screen GL context of
// the frame size, made on first use (making one loads the software renderer,
// which takes a while).
// The display window shows at the first frame (or show), at the place and
// size of the platform window then. SIGINT and SIGTERM ask the window to
// close, also while a script runs on (see CloseRequests); so does the display
// window destroyed from outside, into which nothing more is drawn and from
// which nothing more is read then (its size included).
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
    // Shows the display window, at the platform window's place and size.
    void show();
    // Refuses, with a line naming the limit, a frame whose drawing is larger
    // than the view's GL can hold (see largestDrawingSize).
    void setFrameSize(float width, float height) override;
    void setFrameZoomFactor(float zoomFactor) override;
    Size getDrawingSize() const override;

    // The largest drawing, in pixels, that views made from now on can have:
    // the GL implementation's largest viewport and renderbuffer, and in a
    // window the window system's largest window. Found once, with a context
    // made for the purpose; zero when no context can be made.
    static Size largestDrawingSize();
    // The drawing a view made from now on has for the frame and zoom: the
    // frame times the zoom in a window, the frame off-screen.
    static Size drawingSizeFor(const Size& frame, float frameZoomFactor);

    desktop::Window* getNativeWindow() const { return _window.get(); }
    // Puts the window's top left corner there, as a place the program asks
    // for (a window manager keeps it), 0,0 included.
    void placeWindow(int left, int top);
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
    int windowWidth() const;
    // Gives the display window the platform window's place and size.
    void followPlatformWindow();
    // Asks the window to close when the program was asked to end (see CloseRequests).
    void takeCloseSignal();
    // Whether the display window was destroyed from outside: nothing more
    // is drawn into it or read from it then.
    bool displayGone() const;
    // Copies the frame drawn into the display window, unless it is gone.
    void presentFrame();
    // A point of the display window in frame pixels.
    Vec2 windowToFrame(double x, double y) const;
    void dispatchMouse(int type, int button, const Vec2& frame, float scrollX = 0, float scrollY = 0);
    // Hands on the input read from the display window, in order.
    void deliverInput();

    static void onDisplayClose(GLFWwindow* window);
    static void onDisplayKey(GLFWwindow* window, int key, int scancode, int action, int mods);
    static void onDisplayChar(GLFWwindow* window, unsigned int codepoint);
    static void onDisplayMouseButton(GLFWwindow* window, int button, int action, int mods);
    static void onDisplayCursor(GLFWwindow* window, double x, double y);
    static void onDisplayScroll(GLFWwindow* window, double dx, double dy);
    static void onDisplayFocus(GLFWwindow* window, int focused);
    static void onDisplayDrop(GLFWwindow* window, int count, const char** paths);
    static void onDisplayMove(GLFWwindow* window, int x, int y);
    static void onDisplayIconify(GLFWwindow* window, int iconified);

    std::unique_ptr<desktop::Window> _window;
    GLFWwindow* _displayWindow = nullptr;
    std::unique_ptr<desktop::WindowPresenter> _presenter;
    // Input read from the display window, not handed on yet.
    std::vector<std::function<void()>> _input;
    // Mouse buttons and keys pressed in the game (their releases go there too).
    std::set<int> _gameButtons;
    std::set<int> _gameKeys;
    std::set<int> _uiKeys;  // keys held whose press the window's UI took
    Vec2 _cursor;  // in frame pixels
    // The display window's context, or the off-screen one.
    std::unique_ptr<GLContext> _context;
    bool _contextFailed = false;
    // Where the display window was last put, to follow moves of the platform window.
    int _shownLeft = 0;
    int _shownTop = 0;
    int _shownWidth = 0;
    int _shownHeight = 0;
    bool _shown = false;  // the display window was shown
    bool _placeAsked = false;  // placeWindow was called and the display window not put there yet
};

}  // namespace mg
