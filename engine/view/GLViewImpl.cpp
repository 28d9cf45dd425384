/*
 * Runs the desktop view on GLFW: each view owns a platform window and, when DISPLAY is non-empty,
 * a GLFW window with no client API, drawn through a GLContext, with menus and dialogs from a
 * WindowPresenter. GLFW callbacks fire inside glfwPollEvents; each lets the presenter claim the
 * event, tracks the keys and buttons the game holds and queues a closure in _input. pollEvents
 * runs that queue after moving the display window to the platform window's place. Headless,
 * makeContextCurrent makes an off-screen context on its first call and never retries after a
 * failure.
 */
#include "engine/platform/GLPrototypes.h"  // first: GLEW before GLFW's GL header

#include "engine/view/GLViewImpl.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventKeyboard.h"
#include "engine/runtime/EventMouse.h"
#include "engine/runtime/IMEDispatcher.h"
#include "engine/base/Log.h"
#include "engine/view/Application.h"
#include "engine/view/CloseRequests.h"
#include "desktop/Window.h"
#include "desktop/WindowPresenter.h"

namespace mg {
namespace {

bool displayAvailable() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

void logDisplayError(int code, const char* description) { log("GLFW error %d: %s", code, description); }

bool initDisplay() {
    // Cached per process: glfwInit is tried once, after the error callback is set so its own
    // failures are logged, and a failure is final for every later view.
    static int state = 0;  // 0: not tried, 1: ready, -1: failed
    if (state == 0) {
        glfwSetErrorCallback(logDisplayError);
        state = glfwInit() ? 1 : -1;
    }
    return state == 1;
}

// Window sides in pixels; NaN and negatives give 0, huge values are capped.
int pixels(float value) {
    // Written as !(value > 0) so NaN also gives 0; the cast truncates, so 959.7 gives 959, and
    // 40000 is capped at 32767.
    if (!(value > 0)) return 0;
    return value < 32767.0f ? static_cast<int>(value) : 32767;
}

// X11 window sides are 16-bit signed numbers.
const int kLargestWindowSide = 32767;

// The largest drawing the current context can hold: its largest viewport
// and renderbuffer, and in a window the window system's largest window.
Size largestDrawingOfCurrent(bool inWindow) {
    GLint viewport[2] = {0, 0}, renderbuffer = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    // The smaller limit on each side: a 16384 viewport limit with an 8192 renderbuffer limit gives
    // 8192 x 8192.
    int width = std::min(viewport[0], renderbuffer), height = std::min(viewport[1], renderbuffer);
    if (inWindow) {
        width = std::min(width, kLargestWindowSide);
        height = std::min(height, kLargestWindowSide);
    }
    return Size(static_cast<float>(width), static_cast<float>(height));
}

// Valid only for windows made by createDisplayWindow, which stores the view as the user pointer
// before registering any callback.
GLViewImpl* viewOf(GLFWwindow* window) { return static_cast<GLViewImpl*>(glfwGetWindowUserPointer(window)); }

using KeyCode = EventKeyboard::KeyCode;

// The engine's code of a key of the window; KEY_NONE for keys it has none for.
KeyCode keyCodeOf(int key) {
    // The offset into GLFW's run of letters is added to the engine's first letter: GLFW_KEY_C
    // gives KEY_A + 2, so the engine's codes must run in the same order.
    if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_A) + key - GLFW_KEY_A);
    if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_0) + key - GLFW_KEY_0);
    if (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_F1) + key - GLFW_KEY_F1);
    // Keys outside the three runs and this table, such as keypad digits and F13 upward, give
    // KEY_NONE.
    static const std::pair<int, KeyCode> keys[] = {
        {GLFW_KEY_SPACE, KeyCode::KEY_SPACE},
        {GLFW_KEY_APOSTROPHE, KeyCode::KEY_APOSTROPHE},
        {GLFW_KEY_COMMA, KeyCode::KEY_COMMA},
        {GLFW_KEY_MINUS, KeyCode::KEY_MINUS},
        {GLFW_KEY_PERIOD, KeyCode::KEY_PERIOD},
        {GLFW_KEY_SLASH, KeyCode::KEY_SLASH},
        {GLFW_KEY_SEMICOLON, KeyCode::KEY_SEMICOLON},
        {GLFW_KEY_EQUAL, KeyCode::KEY_EQUAL},
        {GLFW_KEY_LEFT_BRACKET, KeyCode::KEY_LEFT_BRACKET},
        {GLFW_KEY_BACKSLASH, KeyCode::KEY_BACK_SLASH},
        {GLFW_KEY_RIGHT_BRACKET, KeyCode::KEY_RIGHT_BRACKET},
        {GLFW_KEY_GRAVE_ACCENT, KeyCode::KEY_GRAVE},
        {GLFW_KEY_ESCAPE, KeyCode::KEY_ESCAPE},
        {GLFW_KEY_ENTER, KeyCode::KEY_RETURN},
        {GLFW_KEY_TAB, KeyCode::KEY_TAB},
        {GLFW_KEY_BACKSPACE, KeyCode::KEY_BACKSPACE},
        {GLFW_KEY_INSERT, KeyCode::KEY_INSERT},
        {GLFW_KEY_DELETE, KeyCode::KEY_DELETE},
        {GLFW_KEY_RIGHT, KeyCode::KEY_RIGHT_ARROW},
        {GLFW_KEY_LEFT, KeyCode::KEY_LEFT_ARROW},
        {GLFW_KEY_DOWN, KeyCode::KEY_DOWN_ARROW},
        {GLFW_KEY_UP, KeyCode::KEY_UP_ARROW},
        {GLFW_KEY_PAGE_UP, KeyCode::KEY_PG_UP},
        {GLFW_KEY_PAGE_DOWN, KeyCode::KEY_PG_DOWN},
        {GLFW_KEY_HOME, KeyCode::KEY_HOME},
        {GLFW_KEY_END, KeyCode::KEY_END},
        {GLFW_KEY_CAPS_LOCK, KeyCode::KEY_CAPS_LOCK},
        {GLFW_KEY_SCROLL_LOCK, KeyCode::KEY_SCROLL_LOCK},
        {GLFW_KEY_NUM_LOCK, KeyCode::KEY_NUM_LOCK},
        {GLFW_KEY_PRINT_SCREEN, KeyCode::KEY_PRINT},
        {GLFW_KEY_PAUSE, KeyCode::KEY_PAUSE},
        {GLFW_KEY_KP_DIVIDE, KeyCode::KEY_KP_DIVIDE},
        {GLFW_KEY_KP_MULTIPLY, KeyCode::KEY_KP_MULTIPLY},
        {GLFW_KEY_KP_SUBTRACT, KeyCode::KEY_KP_MINUS},
        {GLFW_KEY_KP_ADD, KeyCode::KEY_KP_PLUS},
        {GLFW_KEY_KP_ENTER, KeyCode::KEY_KP_ENTER},
        {GLFW_KEY_LEFT_SHIFT, KeyCode::KEY_SHIFT},
        {GLFW_KEY_LEFT_CONTROL, KeyCode::KEY_CTRL},
        {GLFW_KEY_LEFT_ALT, KeyCode::KEY_ALT},
        {GLFW_KEY_RIGHT_SHIFT, KeyCode::KEY_RIGHT_SHIFT},
        {GLFW_KEY_RIGHT_CONTROL, KeyCode::KEY_RIGHT_CTRL},
        {GLFW_KEY_RIGHT_ALT, KeyCode::KEY_RIGHT_ALT},
        {GLFW_KEY_MENU, KeyCode::KEY_MENU},
    };
    for (const auto& entry : keys)
        if (entry.first == key) return entry.second;
    return KeyCode::KEY_NONE;
}

// A code point in UTF-8; nothing for one that is not a character.
std::string utf8Of(unsigned int c) {
    // One to four bytes by range; for example 0xE9 gives 0xC3 0xA9 and 0x1F600 gives F0 9F 98 80.
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Surrogate halves give an empty string, as do values from 0x110000 up that pass every
        // branch; onDisplayChar drops an empty result.
        if (c >= 0xD800 && c <= 0xDFFF) return out;
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x110000) {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

void dispatchEvent(Event* event) { Director::getInstance()->getEventDispatcher()->dispatchEvent(event); }

}  // namespace

GLViewImpl::GLViewImpl() = default;

GLViewImpl::~GLViewImpl() { destroyDisplayWindow(); }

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

GLViewImpl* GLViewImpl::createWithFullScreen(const std::string& viewName) {
    Rect rect(0, 0, 960, 640);
    // Probed only with a working display; no primary monitor or no video mode keeps 960 x 640.
    if (displayAvailable() && initDisplay()) {
        GLFWmonitor* monitor = glfwGetPrimaryMonitor();
        const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
        if (mode) rect.size = Size(static_cast<float>(mode->width), static_cast<float>(mode->height));
    }
    return createWithRect(viewName, rect);
}

Size GLViewImpl::largestDrawingSize() {
    static bool asked = false;
    static Size largest;
    if (asked) return largest;
    // Set before probing, so a failed or zero result is also final; the 1 x 1 context lives only
    // for the queries and goes when the if ends.
    asked = true;
    // A window's frames are drawn off-screen too (see GLContext).
    if (std::unique_ptr<GLContext> context = GLContext::createOffscreen(1, 1))
        largest = largestDrawingOfCurrent(displayAvailable());
    return largest;
}

// At zoom 1.5 a 960 x 640 frame needs 1440 x 960 in a window, but only 960 x 640 headless, whose
// context is made at the frame size.
Size GLViewImpl::drawingSizeFor(const Size& frame, float frameZoomFactor) {
    return displayAvailable() ? frame * frameZoomFactor : frame;
}

bool GLViewImpl::initWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor) {
    setViewName(viewName);
    _screenSize = rect.size;
    _frameZoomFactor = frameZoomFactor;
    // Made first and at 0,0 whether or not a display exists; headless it is the only window.
    _window.reset(new desktop::Window(viewName, {0, 0, viewWidth(), viewHeight()}));
    // With a display, GLFW and the display window must both come up or init fails; headless, the
    // context waits for makeContextCurrent.
    if (displayAvailable() && !(initDisplay() && createDisplayWindow(viewWidth(), viewHeight()))) {
        _window.reset();
        return false;
    }
    closerequests::install();
    return true;
}

int GLViewImpl::viewWidth() const { return pixels(_screenSize.width * _frameZoomFactor); }

int GLViewImpl::viewHeight() const { return pixels(_screenSize.height * _frameZoomFactor); }

// The game's width, or the menus' when they need more: the game then keeps
// the left of the window.
int GLViewImpl::windowWidth() const { return std::max(viewWidth(), _presenter ? _presenter->menusWidth() : 0); }

bool GLViewImpl::createDisplayWindow(int width, int height) {
    glfwDefaultWindowHints();
    // The frames are drawn off-screen and copied into the window (see GLContext).
    glfwWindowHint(GLFW_CLIENT_API, GLFW_NO_API);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);  // shown where the platform window is put (see show)
    // Named after the program, as task bars group windows: "name", "Name".
    const std::string instance = program_invocation_short_name;
    std::string className = instance;
    // The unsigned char cast keeps toupper defined for bytes above 127; an empty name stays empty.
    if (!className.empty()) className[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(className[0])));
    glfwWindowHintString(GLFW_X11_INSTANCE_NAME, instance.c_str());
    glfwWindowHintString(GLFW_X11_CLASS_NAME, className.c_str());
    _displayWindow = glfwCreateWindow(width, height, _viewName.c_str(), nullptr, nullptr);
    if (!_displayWindow) return false;
    // Watched at once so an outside destruction is seen; it is unwatched in destroyDisplayWindow
    // before glfwDestroyWindow.
    closerequests::watch(_displayWindow);

    glfwSetWindowUserPointer(_displayWindow, this);
    glfwSetWindowCloseCallback(_displayWindow, onDisplayClose);
    glfwSetKeyCallback(_displayWindow, onDisplayKey);
    glfwSetCharCallback(_displayWindow, onDisplayChar);
    glfwSetMouseButtonCallback(_displayWindow, onDisplayMouseButton);
    glfwSetCursorPosCallback(_displayWindow, onDisplayCursor);
    glfwSetScrollCallback(_displayWindow, onDisplayScroll);
    glfwSetWindowFocusCallback(_displayWindow, onDisplayFocus);
    glfwSetDropCallback(_displayWindow, onDisplayDrop);
    glfwSetWindowPosCallback(_displayWindow, onDisplayMove);
    glfwSetWindowIconifyCallback(_displayWindow, onDisplayIconify);
    // On failure the window is taken down again, and destroyContext marks the context failed so no
    // off-screen one follows.
    _context = GLContext::createForWindow(_displayWindow, width, height);
    if (!_context) {
        destroyDisplayWindow();
        return false;
    }
    _presenter.reset(new desktop::WindowPresenter(*_window, _displayWindow));
    _presenter->setModalPump([this] { takeCloseSignal(); });
    _presenter->setSurface(
        [this](int& surfaceWidth, int& surfaceHeight) {
            surfaceWidth = _context ? _context->getWidth() : 0;
            surfaceHeight = _context ? _context->getHeight() : 0;
        },
        [this] { presentFrame(); });

    // Records where the window manager put the window, then moves the platform window there, so
    // followPlatformWindow acts only on later differences.
    glfwGetWindowPos(_displayWindow, &_shownLeft, &_shownTop);
    _shownWidth = width;
    _shownHeight = height;
    _window->move(_shownLeft, _shownTop, width, height, false);
    return true;
}

void GLViewImpl::destroyDisplayWindow() {
    if (!_displayWindow) return;
    if (_presenter) {
        // The presenter is destroyed with the window's context current; _context is non-null here
        // because the presenter is made only after it.
        _context->makeCurrent();
        _presenter.reset();
    }
    // Dropped so no queued input is delivered after teardown.
    _input.clear();
    destroyContext();  // before the window it belongs to
    closerequests::unwatch(_displayWindow);
    glfwDestroyWindow(_displayWindow);
    _displayWindow = nullptr;
}

void GLViewImpl::destroyContext() {
    _context.reset();
    _contextFailed = true;  // an ended view draws no more
}

void GLViewImpl::end() {
    // Order: the display window with its presenter and context, then any off-screen context, then
    // the platform window, which turns isOpenGLReady false.
    destroyDisplayWindow();
    destroyContext();
    if (_window) _window->destroy();
}

bool GLViewImpl::isOpenGLReady() { return _window && !_window->isDestroyed(); }

bool GLViewImpl::makeContextCurrent() {
    // Made at most once: only with no context, no earlier failure, no display window and a live
    // platform window; it is sized at the frame without zoom.
    if (!_context && !_contextFailed && !_displayWindow && isOpenGLReady()) {
        _context = GLContext::createOffscreen(pixels(_screenSize.width), pixels(_screenSize.height));
        _contextFailed = !_context;
    }
    if (!_context) return false;
    _context->makeCurrent();
    return GLContext::current() == _context.get();
}

bool GLViewImpl::displayGone() const { return _displayWindow && closerequests::windowGone(_displayWindow); }

void GLViewImpl::presentFrame() {
    // Nothing more goes into a window that is gone.
    if (_context && !displayGone()) _context->present();
}

void GLViewImpl::show() {
    // Shown once and never when gone; following first puts it at the platform window's place and
    // size, a pending placeWindow included.
    if (!_displayWindow || _shown || displayGone()) return;
    followPlatformWindow();
    glfwShowWindow(_displayWindow);
    _shown = true;
}

void GLViewImpl::swapBuffers() {
    // No context: headless before the first makeContextCurrent, or after end.
    if (!_context) return;
    show();
    _context->makeCurrent();
    if (_presenter && !displayGone()) {
        _presenter->setContentWidth(viewWidth());
        _presenter->drawOverlay();
        const desktop::WindowRect rect = _window->getRect();
        // Widens, never narrows: a game 640 wide under menus 700 wide makes the platform window
        // 700, keeping its corner and height.
        if (rect.width() < windowWidth()) _window->move(rect.left, rect.top, windowWidth(), rect.height(), false);
    }
    if (_displayWindow)
        presentFrame();
    else
        _context->present();
}

Size GLViewImpl::getDrawingSize() const {
    // Headless the base class answers; with a display it is frame times zoom, such as 1440 x 960
    // for 960 x 640 at 1.5, or zero once the context is gone.
    if (!_displayWindow) return GLView::getDrawingSize();
    return _context ? Size(static_cast<float>(viewWidth()), static_cast<float>(viewHeight())) : Size();
}

bool GLViewImpl::windowShouldClose() { return !_window || _window->isDestroyed() || _window->closeRequested(); }

void GLViewImpl::takeCloseSignal() {
    if (!_window || !closerequests::take()) return;
    _window->send(desktop::WindowMessage::of(desktop::MessageType::Close));
}

void GLViewImpl::pollEvents() {
    if (!_window) return;
    takeCloseSignal();
    // Callbacks only queue during glfwPollEvents; the display window then follows any platform
    // move, and the queue runs outside GLFW's callbacks.
    if (_displayWindow && !displayGone()) {
        show();
        glfwPollEvents();
        followPlatformWindow();
        deliverInput();
    }
    _window->dispatchPosted();
}

void GLViewImpl::followPlatformWindow() {
    if (!_displayWindow || displayGone()) return;
    const desktop::WindowRect rect = _window->getRect();
    // The size first: on a hidden window it rewrites the size hints, which
    // a position set before would lose the "placed by the program" mark of.
    if (rect.width() != _shownWidth || rect.height() != _shownHeight) {
        _shownWidth = rect.width();
        _shownHeight = rect.height();
        // Clamped to 1 so a zero-sized platform window still gives GLFW a valid size; the context
        // gets the unclamped size.
        glfwSetWindowSize(_displayWindow, std::max(_shownWidth, 1), std::max(_shownHeight, 1));
        if (_context) _context->resize(_shownWidth, _shownHeight);  // the frames are drawn at the window's size
    }
    // _placeAsked forces the move even when nothing changed: placeWindow(0, 0) on a window
    // recorded at 0,0 still sets its position.
    if (_placeAsked || rect.left != _shownLeft || rect.top != _shownTop) {
        _placeAsked = false;
        _shownLeft = rect.left;
        _shownTop = rect.top;
        glfwSetWindowPos(_displayWindow, rect.left, rect.top);
    }
}

void GLViewImpl::placeWindow(int left, int top) {
    // The display window follows at the next show or pollEvents.
    if (!_window) return;
    const desktop::WindowRect rect = _window->getRect();
    _window->move(left, top, rect.width(), rect.height(), false);
    _placeAsked = true;  // followed when the window shows, after its size
}

void GLViewImpl::deliverInput() {
    // Handlers may read the window again (a modal dialog): what comes meanwhile waits for the next call.
    std::vector<std::function<void()>> input;
    // Swapping first means input queued by a handler that pumps events lands in a fresh queue, not
    // in the one being run.
    input.swap(_input);
    for (const auto& deliver : input) deliver();
}

Vec2 GLViewImpl::windowToFrame(double x, double y) const {
    // The game takes the lower part of the window, below the menu bar.
    const int top = std::max(0, _window->getRect().height() - viewHeight());
    // A zoom of zero or less reads as 1; window point 300,140 at zoom 1.5 with top 40 gives frame
    // point 200, 66.7.
    const float zoom = _frameZoomFactor > 0 ? _frameZoomFactor : 1.0f;
    return Vec2(static_cast<float>(x / zoom), static_cast<float>((y - top) / zoom));
}

void GLViewImpl::dispatchMouse(int type, int button, const Vec2& frame, float scrollX, float scrollY) {
    EventMouse event(static_cast<EventMouse::MouseEventType>(type));
    const Vec2 point = frameToDesign(frame.x, frame.y);
    event.setCursorPosition(point.x, point.y);
    event.setMouseButton(button);
    event.setScrollData(scrollX, scrollY);
    dispatchEvent(&event);
}

void GLViewImpl::setFrameSize(float width, float height) {
    // Checked only when a context can be made current, and headless that call makes the off-screen
    // context. A zero limit skips the check. Under an 8192 window limit, a 5000 x 3000 frame at
    // zoom 2 needs 10000 x 6000 and is refused, leaving the frame as it was.
    if (makeContextCurrent()) {
        // A drawing larger than the view's GL can hold is refused, as at start-up.
        const Size largest = largestDrawingOfCurrent(!_context->isOffscreen());
        const Size drawing = drawingSizeFor(Size(width, height), getFrameZoomFactor());
        if (largest.width > 0 && largest.height > 0 &&
            (drawing.width > largest.width || drawing.height > largest.height)) {
            log("GLView: frame size %0.0f x %0.0f refused: it needs %0.0f x %0.0f pixels and the view can draw at "
                "most %0.0f x %0.0f",
                width, height, drawing.width, drawing.height, largest.width, largest.height);
            return;
        }
    }
    GLView::setFrameSize(width, height);
    if (_context && _context->isOffscreen()) _context->resize(pixels(width), pixels(height));
}

void GLViewImpl::setFrameZoomFactor(float zoomFactor) {
    // With a platform window, it is resized to the zoomed game height and the wider of game and
    // menus, keeping its corner. The display window then follows at once.
    GLView::setFrameZoomFactor(zoomFactor);
    if (!_window) return;
    const desktop::WindowRect rect = _window->getRect();
    _window->move(rect.left, rect.top, windowWidth(), viewHeight(), false);
    followPlatformWindow();
}

void GLViewImpl::onDisplayClose(GLFWwindow* window) {
    // GLFW's close flag is cleared; Close goes to the platform window at once, not queued, and the
    // platform window decides.
    glfwSetWindowShouldClose(window, GLFW_FALSE);  // the platform window decides
    viewOf(window)->_window->send(desktop::WindowMessage::of(desktop::MessageType::Close));
}

void GLViewImpl::onDisplayKey(GLFWwindow* window, int key, int scancode, int action, int mods) {
    GLViewImpl* view = viewOf(window);
    const bool down = action != GLFW_RELEASE;
    const bool ui = view->_presenter && view->_presenter->key(key, scancode, action, mods);
    // A key pressed in the game is released there; one the UI took is the
    // UI's, its repeats too while it is held (a menu it closed or all).
    if (action == GLFW_PRESS && ui) view->_uiKeys.insert(key);
    const bool uiHeld = view->_uiKeys.count(key) != 0;
    if (!down) view->_uiKeys.erase(key);
    // Dropped: repeats of a key the UI took, presses and repeats the UI takes now, and releases of
    // keys never pressed in the game. So Escape closing a menu belongs to the UI from press to
    // release, while A pressed in the game is released there.
    if ((action == GLFW_REPEAT && uiHeld) || (down ? ui : !view->_gameKeys.count(key))) return;
    if (down)
        view->_gameKeys.insert(key);
    else
        view->_gameKeys.erase(key);
    // F5 presses also reach the platform window before the key event; Backspace and Enter presses
    // and repeats also edit the input method's text.
    view->_input.push_back([view, key, action, down] {
        if (key == GLFW_KEY_F5 && action == GLFW_PRESS)
            view->_window->send(desktop::WindowMessage::keyDown(desktop::vkey::F5));
        const KeyCode code = keyCodeOf(key);
        if (code != KeyCode::KEY_NONE) {
            EventKeyboard event(code, down);
            dispatchEvent(&event);
        }
        if (!down) return;
        auto* ime = IMEDispatcher::sharedDispatcher();
        if (key == GLFW_KEY_BACKSPACE) ime->dispatchDeleteBackward();
        if (key == GLFW_KEY_ENTER || key == GLFW_KEY_KP_ENTER) ime->dispatchInsertText("\n", 1);
    });
}

void GLViewImpl::onDisplayChar(GLFWwindow* window, unsigned int codepoint) {
    GLViewImpl* view = viewOf(window);
    if (view->_presenter && view->_presenter->character(codepoint)) return;
    const std::string text = utf8Of(codepoint);
    if (text.empty()) return;
    view->_input.push_back(
        [text] { IMEDispatcher::sharedDispatcher()->dispatchInsertText(text.data(), text.size()); });
}

void GLViewImpl::onDisplayMouseButton(GLFWwindow* window, int button, int action, int mods) {
    GLViewImpl* view = viewOf(window);
    double x = 0, y = 0;
    // Read now, in window pixels, because the queued closure runs later.
    glfwGetCursorPos(window, &x, &y);
    const bool ui = view->_presenter && view->_presenter->mouseButton(button, action, mods, x, y);
    const bool press = action == GLFW_PRESS;
    // A button pressed in the game is released there, wherever the cursor is.
    if (press ? ui : !view->_gameButtons.count(button)) return;
    if (press)
        view->_gameButtons.insert(button);
    else
        view->_gameButtons.erase(button);
    const Vec2 frame = view->windowToFrame(x, y);
    view->_cursor = frame;
    view->_input.push_back([view, button, press, frame] {
        // The left button is also touch 0, begun or ended before the mouse event.
        if (button == GLFW_MOUSE_BUTTON_LEFT) {
            const intptr_t id = 0;
            if (press)
                view->handleTouchesBegin(1, &id, &frame.x, &frame.y);
            else
                view->handleTouchesEnd(1, &id, &frame.x, &frame.y);
        }
        view->dispatchMouse(static_cast<int>(press ? EventMouse::MouseEventType::MOUSE_DOWN
                                                   : EventMouse::MouseEventType::MOUSE_UP),
                            button, frame);
    });
}

void GLViewImpl::onDisplayCursor(GLFWwindow* window, double x, double y) {
    GLViewImpl* view = viewOf(window);
    const bool touching = view->_gameButtons.count(GLFW_MOUSE_BUTTON_LEFT) != 0;
    // The UI's claim stops a move only while no game button is held, so a game drag keeps reaching
    // the game over the menus.
    if (view->_presenter && view->_presenter->cursorMoved(x, y) && view->_gameButtons.empty()) return;
    const Vec2 frame = view->windowToFrame(x, y);
    view->_cursor = frame;
    // The lowest held button, as the set is ordered, or -1: left (0) and right (1) held give 0.
    const int button = view->_gameButtons.empty() ? -1 : *view->_gameButtons.begin();
    view->_input.push_back([view, frame, touching, button] {
        if (touching) {
            const intptr_t id = 0;
            view->handleTouchesMove(1, &id, &frame.x, &frame.y);
        }
        view->dispatchMouse(static_cast<int>(EventMouse::MouseEventType::MOUSE_MOVE), button, frame);
    });
}

void GLViewImpl::onDisplayScroll(GLFWwindow* window, double dx, double dy) {
    GLViewImpl* view = viewOf(window);
    if (view->_presenter && view->_presenter->scroll(dx, dy)) return;
    const Vec2 frame = view->_cursor;
    view->_input.push_back([view, frame, dx, dy] {
        view->dispatchMouse(static_cast<int>(EventMouse::MouseEventType::MOUSE_SCROLL), -1, frame,
                            static_cast<float>(dx), static_cast<float>(dy));
    });
}

void GLViewImpl::onDisplayFocus(GLFWwindow* window, int focused) {
    GLViewImpl* view = viewOf(window);
    if (view->_presenter) view->_presenter->focus(focused != 0);
    if (focused) return;
    // Whatever is held is let go without the game hearing a release; a touch is cancelled.
    const bool touching = view->_gameButtons.count(GLFW_MOUSE_BUTTON_LEFT) != 0;
    // Cleared without releases, so the real releases that follow are dropped as never pressed in
    // the game.
    view->_gameButtons.clear();
    view->_gameKeys.clear();
    view->_uiKeys.clear();
    if (!touching) return;
    const Vec2 frame = view->_cursor;
    view->_input.push_back([view, frame] {
        const intptr_t id = 0;
        view->handleTouchesCancel(1, &id, &frame.x, &frame.y);
    });
}

void GLViewImpl::onDisplayDrop(GLFWwindow* window, int count, const char** paths) {
    GLViewImpl* view = viewOf(window);
    // Copied now because GLFW's path strings last only for the callback.
    std::vector<std::string> files(paths, paths + count);
    view->_input.push_back([view, files] { view->_window->dropFiles(files); });
}

void GLViewImpl::onDisplayMove(GLFWwindow* window, int x, int y) {
    GLViewImpl* view = viewOf(window);
    // Runs during polling, not queued; recording the place keeps followPlatformWindow from pushing
    // the window back.
    const desktop::WindowRect rect = view->_window->getRect();
    view->_window->move(x, y, rect.width(), rect.height(), false);
    view->_shownLeft = x;
    view->_shownTop = y;
}

void GLViewImpl::onDisplayIconify(GLFWwindow*, int iconified) {
    // Runs at once, not queued; with no Application instance it does nothing.
    Application* app = Application::getInstance();
    if (!app) return;
    if (iconified)
        app->onSuspend();
    else
        app->onResume();
}

}  // namespace mg
