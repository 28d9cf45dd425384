#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/Menu.h"
#include "desktop/WindowMessage.h"

namespace desktop {

class Control;
class Window;
class WindowPresenter;

// Outer rectangle in screen coordinates.
struct WindowRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

using WindowProcedure = std::function<intptr_t(Window&, const WindowMessage&)>;

// A top-level window: title, outer rectangle, menu bar, accepted drops, child
// controls with the keyboard focus, and a window procedure that can be
// replaced; a replacing procedure chains to the one it replaced.
class Window {
public:
    Window(const std::string& title, const WindowRect& rect);
    // Destroys the window if that was not done yet.
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& getTitle() const { return _title; }
    void setTitle(const std::string& title) { _title = title; }

    WindowRect getRect() const { return _rect; }
    void move(int x, int y, int width, int height, bool repaint);
    unsigned getPaintCount() const { return _paintCount; }

    MenuHandle getMenu() const { return _menu; }
    void setMenu(MenuHandle menu) { _menu = menu; }
    void drawMenuBar() { ++_menuBarDraws; }
    unsigned getMenuBarDraws() const { return _menuBarDraws; }

    void setAcceptsDrops(bool accept) { _acceptsDrops = accept; }
    bool acceptsDrops() const { return _acceptsDrops; }

    // Installs a procedure and returns the one it replaces.
    WindowProcedure setProcedure(WindowProcedure procedure);
    // Runs the current procedure on the message now; 0 once destroyed.
    intptr_t send(const WindowMessage& message);
    // Queues a message for dispatchPosted.
    void post(WindowMessage message) { _posted.push_back(std::move(message)); }
    size_t dispatchPosted();
    // A drop from the shell: reaches the procedure only while drops are accepted.
    bool dropFiles(const std::vector<std::string>& paths);

    // What a window does with a message nobody handled: Close asks the owner
    // loop to end (see closeRequested).
    static intptr_t defaultProcedure(Window& window, const WindowMessage& message);
    bool closeRequested() const { return _closeRequested; }

    // Sends Destroy, destroys the controls and the attached menu.
    void destroy();
    bool isDestroyed() const { return _destroyed; }

    Control* createControl(const std::string& className, const std::string& text, uint32_t exStyle,
                           uint32_t style, int x, int y, int width, int height);
    // False when the control is not a child of this window (any more).
    bool destroyControl(Control* control);
    const std::vector<std::unique_ptr<Control>>& getControls() const { return _controls; }
    Control* getFocus() const { return _focus; }
    void setFocus(Control* control) { _focus = control; }

    // What shows the window on a display (menu bar, dialogs, controls);
    // null for a window that only exists as this model.
    WindowPresenter* getPresenter() const { return _presenter; }
    void setPresenter(WindowPresenter* presenter) { _presenter = presenter; }

private:
    std::string _title;
    WindowRect _rect;
    MenuHandle _menu = 0;
    unsigned _menuBarDraws = 0;
    unsigned _paintCount = 0;
    bool _acceptsDrops = false;
    bool _closeRequested = false;
    bool _destroyed = false;
    WindowProcedure _procedure;
    std::deque<WindowMessage> _posted;
    std::vector<std::unique_ptr<Control>> _controls;
    Control* _focus = nullptr;
    WindowPresenter* _presenter = nullptr;
};

}  // namespace desktop
