/*
 * Implements a GLView backed by a desktop::Window and, when DISPLAY is set, a GLFW window that
 * shows frames copied from a GLContext. Without a display, makeContextCurrent lazily creates an
 * off-screen context instead. The GLFW callbacks find the view through the window's user pointer
 * and forward close, F5, file drops and moves to the desktop window. pollEvents turns SIGINT and
 * SIGTERM into a Close message and keeps the GLFW window at the desktop window's position. Once a
 * context is destroyed, _contextFailed stops another from being made.
 */
#include "engine/platform/GLPrototypes.h"  // first: GLEW before GLFW's GL header

#include "engine/platform/GLViewImpl.h"

#include <GLFW/glfw3.h>

#include <csignal>
#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "desktop/Window.h"

namespace mg {
namespace {

// Written by the signal handler and read and reset by pollEvents on the main thread.
volatile std::sig_atomic_t g_closeSignal = 0;

void onCloseSignal(int) { g_closeSignal = 1; }

// Installed once per process, on the first successful initWithRect.
void installCloseSignals() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction action {};
    action.sa_handler = onCloseSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// An unset or empty DISPLAY counts as no display; the view then runs off-screen.
bool displayAvailable() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

void logDisplayError(int code, const char* description) { log("GLFW error %d: %s", code, description); }

// glfwInit is attempted only once; a failure is remembered, and every later call returns false.
bool initDisplay() {
    static int state = 0;  // 0: not tried, 1: ready, -1: failed
    if (state == 0) {
        glfwSetErrorCallback(logDisplayError);
        state = glfwInit() ? 1 : -1;
    }
    return state == 1;
}

// Window sides in pixels; NaN and negatives give 0, huge values are capped.
int pixels(float value) {
    // !(value > 0) also holds for NaN, so NaN, 0 and negatives all give 0. For example, 960 x 1.5
    // becomes 1440 and 40000 becomes 32767.
    if (!(value > 0)) return 0;
    return value < 32767.0f ? static_cast<int>(value) : 32767;
}

// Valid only for windows made by createDisplayWindow, which stores the view as the user pointer.
GLViewImpl* viewOf(GLFWwindow* window) { return static_cast<GLViewImpl*>(glfwGetWindowUserPointer(window)); }

}  // namespace

GLViewImpl::GLViewImpl() = default;

GLViewImpl::~GLViewImpl() { destroyDisplayWindow(); }

// A view that fails to initialise is deleted here; a successful one is handed to autorelease
// before it is returned.
GLViewImpl* GLViewImpl::createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor) {
    auto* view = new GLViewImpl();
    if (!view->initWithRect(viewName, rect, frameZoomFactor)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

GLViewImpl* GLViewImpl::create(const std::string& viewName) {
    return createWithRect(viewName, Rect(0, 0, 960, 640));
}

// Falls back to 960x640 when there is no display, GLFW fails, or the primary monitor has no video
// mode.
GLViewImpl* GLViewImpl::createWithFullScreen(const std::string& viewName) {
    Rect rect(0, 0, 960, 640);
    if (displayAvailable() && initDisplay()) {
        GLFWmonitor* monitor = glfwGetPrimaryMonitor();
        const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
        if (mode) rect.size = Size(static_cast<float>(mode->width), static_cast<float>(mode->height));
    }
    return createWithRect(viewName, rect);
}

// The desktop window is always made. A failing GLFW window undoes it and fails the view. Without a
// display it succeeds with no context yet.
bool GLViewImpl::initWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor) {
    setViewName(viewName);
    _screenSize = rect.size;
    _frameZoomFactor = frameZoomFactor;
    _window.reset(new desktop::Window(viewName, {0, 0, viewWidth(), viewHeight()}));
    if (displayAvailable() && !(initDisplay() && createDisplayWindow(viewWidth(), viewHeight()))) {
        _window.reset();
        return false;
    }
    installCloseSignals();
    return true;
}

int GLViewImpl::viewWidth() const { return pixels(_screenSize.width * _frameZoomFactor); }

int GLViewImpl::viewHeight() const { return pixels(_screenSize.height * _frameZoomFactor); }

// Window hints come from the shared GLContextAttrs, and the window is not resizable. If the
// context cannot be made, the window is destroyed again.
bool GLViewImpl::createDisplayWindow(int width, int height) {
    const GLContextAttrs attrs = getGLContextAttrs();
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_RED_BITS, attrs.redBits);
    glfwWindowHint(GLFW_GREEN_BITS, attrs.greenBits);
    glfwWindowHint(GLFW_BLUE_BITS, attrs.blueBits);
    glfwWindowHint(GLFW_ALPHA_BITS, attrs.alphaBits);
    glfwWindowHint(GLFW_DEPTH_BITS, attrs.depthBits);
    glfwWindowHint(GLFW_STENCIL_BITS, attrs.stencilBits);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    _displayWindow = glfwCreateWindow(width, height, _viewName.c_str(), nullptr, nullptr);
    if (!_displayWindow) return false;

    glfwSetWindowUserPointer(_displayWindow, this);
    glfwSetWindowCloseCallback(_displayWindow, onDisplayClose);
    glfwSetKeyCallback(_displayWindow, onDisplayKey);
    glfwSetDropCallback(_displayWindow, onDisplayDrop);
    glfwSetWindowPosCallback(_displayWindow, onDisplayMove);
    glfwSetWindowIconifyCallback(_displayWindow, onDisplayIconify);
    _context = GLContext::createForWindow(_displayWindow);
    if (!_context) {
        destroyDisplayWindow();
        return false;
    }
    glfwSwapInterval(0);  // the application paces the frames

    // The position GLFW chose is read back, so pollEvents can compare the desktop window against
    // it.
    glfwGetWindowPos(_displayWindow, &_shownLeft, &_shownTop);
    _window->move(_shownLeft, _shownTop, width, height, false);
    return true;
}

void GLViewImpl::destroyDisplayWindow() {
    if (!_displayWindow) return;
    destroyContext();  // before the window it belongs to
    glfwDestroyWindow(_displayWindow);
    _displayWindow = nullptr;
}

void GLViewImpl::destroyContext() {
    _context.reset();
    _contextFailed = true;  // an ended view draws no more
}

// destroyContext also runs when there is no display window, so an off-screen context ends too.
void GLViewImpl::end() {
    destroyDisplayWindow();
    destroyContext();
    if (_window) _window->destroy();
}

bool GLViewImpl::isOpenGLReady() { return _window && !_window->isDestroyed(); }

bool GLViewImpl::makeContextCurrent() {
    // The off-screen context is made at the unzoomed frame size, and only while no display window
    // exists and the desktop window is alive. A failure sets _contextFailed and is not retried.
    if (!_context && !_contextFailed && !_displayWindow && isOpenGLReady()) {
        _context = GLContext::createOffscreen(pixels(_screenSize.width), pixels(_screenSize.height));
        _contextFailed = !_context;
    }
    if (!_context) return false;
    _context->makeCurrent();
    // False when makeCurrent could not bind the context.
    return GLContext::current() == _context.get();
}

void GLViewImpl::swapBuffers() {
    if (!_context) return;
    _context->makeCurrent();
    _context->present();
}

// Closing is due once the desktop window is gone, destroyed or asked to close.
bool GLViewImpl::windowShouldClose() { return !_window || _window->isDestroyed() || _window->closeRequested(); }

void GLViewImpl::pollEvents() {
    if (!_window) return;
    // The signal handler only raises the flag; the Close message is sent here on the main thread.
    if (g_closeSignal) {
        g_closeSignal = 0;
        _window->send(desktop::WindowMessage::of(desktop::MessageType::Close));
    }
    if (_displayWindow) {
        glfwPollEvents();
        // Follow moves made on the platform window.
        const desktop::WindowRect rect = _window->getRect();
        // _shownLeft and _shownTop hold the last position both windows agree on, so only a
        // difference is pushed to GLFW.
        if (rect.left != _shownLeft || rect.top != _shownTop) {
            _shownLeft = rect.left;
            _shownTop = rect.top;
            glfwSetWindowPos(_displayWindow, rect.left, rect.top);
        }
    }
    _window->dispatchPosted();
}

void GLViewImpl::setFrameSize(float width, float height) {
    GLView::setFrameSize(width, height);
    // Only an off-screen context follows the frame size; a window's context keeps its size.
    if (_context && _context->isOffscreen()) _context->resize(pixels(width), pixels(height));
}

void GLViewImpl::setFrameZoomFactor(float zoomFactor) {
    GLView::setFrameZoomFactor(zoomFactor);
    if (!_window) return;
    const desktop::WindowRect rect = _window->getRect();
    _window->move(rect.left, rect.top, viewWidth(), viewHeight(), false);
    // The zoom changes the shown size but not the context's: a 960x640 frame at zoom 0.5 gives a
    // 480x320 window.
    if (_displayWindow) glfwSetWindowSize(_displayWindow, viewWidth(), viewHeight());
}

void GLViewImpl::onDisplayClose(GLFWwindow* window) {
    // GLFW's close flag is cleared, so only the desktop window's handling of Close decides whether
    // the view closes.
    glfwSetWindowShouldClose(window, GLFW_FALSE);  // the platform window decides
    viewOf(window)->_window->send(desktop::WindowMessage::of(desktop::MessageType::Close));
}

// Only an F5 press is forwarded; other keys and key releases are ignored.
void GLViewImpl::onDisplayKey(GLFWwindow* window, int key, int, int action, int) {
    if (action == GLFW_PRESS && key == GLFW_KEY_F5)
        viewOf(window)->_window->send(desktop::WindowMessage::keyDown(desktop::vkey::F5));
}

void GLViewImpl::onDisplayDrop(GLFWwindow* window, int count, const char** paths) {
    // GLFW's paths are copied into strings before the callback returns.
    viewOf(window)->_window->dropFiles(std::vector<std::string>(paths, paths + count));
}

// Keeps the desktop window's size and records the new position, so pollEvents does not push it
// back.
void GLViewImpl::onDisplayMove(GLFWwindow* window, int x, int y) {
    GLViewImpl* view = viewOf(window);
    const desktop::WindowRect rect = view->_window->getRect();
    view->_window->move(x, y, rect.width(), rect.height(), false);
    view->_shownLeft = x;
    view->_shownTop = y;
}

// Minimising suspends the application and restoring resumes it; nothing happens when there is no
// Application instance.
void GLViewImpl::onDisplayIconify(GLFWwindow*, int iconified) {
    Application* app = Application::getInstance();
    if (!app) return;
    if (iconified)
        app->onSuspend();
    else
        app->onResume();
}

}  // namespace mg
