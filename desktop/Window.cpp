/*
 * Holds a window's state and routes messages through a replaceable procedure; the default
 * procedure only notes close requests. send, dispatchPosted and dropFiles all end in that
 * procedure. destroy sends Destroy once, then drops the controls, the menu and the posted
 * messages, after which sends do nothing.
 */
#include "desktop/Window.h"

#include <algorithm>

#include "desktop/Control.h"

namespace desktop {

Window::Window(const std::string& title, const WindowRect& rect)
    : _title(title), _rect(rect), _procedure(&Window::defaultProcedure) {}

Window::~Window() { destroy(); }

void Window::move(int x, int y, int width, int height, bool repaint) {
    // move(10, 20, 100, 50) stores {10, 20, 110, 70}: the last two values are x + width and y +
    // height.
    _rect = WindowRect{x, y, x + width, y + height};
    if (repaint) ++_paintCount;
}

WindowProcedure Window::setProcedure(WindowProcedure procedure) {
    WindowProcedure previous = std::move(_procedure);
    // An empty procedure restores the default one instead of being stored.
    _procedure = procedure ? std::move(procedure) : WindowProcedure(&Window::defaultProcedure);
    return previous;
}

intptr_t Window::send(const WindowMessage& message) {
    if (_destroyed) return 0;
    // A copy, so that a procedure may replace itself while it runs.
    WindowProcedure procedure = _procedure;
    return procedure(*this, message);
}

size_t Window::dispatchPosted() {
    size_t count = 0;
    // Messages posted while dispatching are handled in the same call and are counted too.
    while (!_posted.empty()) {
        WindowMessage message = std::move(_posted.front());
        _posted.pop_front();
        send(message);
        ++count;
    }
    return count;
}

bool Window::dropFiles(const std::vector<std::string>& paths) {
    if (!_acceptsDrops || paths.empty() || _destroyed) return false;
    send(WindowMessage::dropFiles(paths));
    return true;
}

intptr_t Window::defaultProcedure(Window& window, const WindowMessage& message) {
    if (message.type == MessageType::Close) window._closeRequested = true;
    return 0;
}

void Window::destroy() {
    if (_destroyed) return;
    // Destroy is sent before _destroyed is set, because send ignores a destroyed window; a second
    // destroy returns at once.
    send(WindowMessage::of(MessageType::Destroy));
    _destroyed = true;
    _focus = nullptr;
    _controls.clear();
    if (_menu) Menu::destroy(_menu);
    _menu = 0;
    _posted.clear();
}

Control* Window::createControl(const std::string& className, const std::string& text, uint32_t exStyle,
                               uint32_t style, int x, int y, int width, int height) {
    if (_destroyed) return nullptr;
    // The window owns its controls; the pointer handed back lives until destroyControl or destroy.
    _controls.push_back(std::unique_ptr<Control>(new Control(this, className, text, exStyle, style)));
    Control* control = _controls.back().get();
    control->move(x, y, width, height, false);
    return control;
}

bool Window::destroyControl(Control* control) {
    auto it = std::find_if(_controls.begin(), _controls.end(),
                           [control](const std::unique_ptr<Control>& c) { return c.get() == control; });
    if (it == _controls.end()) return false;
    // Focus is cleared so that it does not name a freed control.
    if (_focus == control) _focus = nullptr;
    _controls.erase(it);
    return true;
}

}  // namespace desktop
