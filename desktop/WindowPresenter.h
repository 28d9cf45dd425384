#pragma once
#include <functional>
#include <string>
#include <vector>

struct GLFWwindow;
struct ImGuiContext;

namespace desktop {

class Control;
class Window;

// Keys a modal dialog answers to, pressed since its last frame.
struct DialogKeys {
    bool accept = false;  // Return or the keypad's Enter
    bool cancel = false;  // Escape
};

// Shows a window's model on a real window with an OpenGL context: the menu
// bar at the top (the attached menu, as it is now; a pick posts its command
// to the window), the visible edit controls as text fields over the client
// area below the bar, and modal dialogs that run a loop of their own until
// answered. Drawn with Dear ImGui over the frame the window's owner drew;
// the GL state is restored after each drawing. Input from the real window
// goes through here first: each input call answers true when the window's
// own UI takes it, and then the owner leaves it alone. The window's GL
// context must be current while a presenter is made, used and destroyed.
class WindowPresenter {
public:
    WindowPresenter(Window& window, GLFWwindow* shown);
    ~WindowPresenter();
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    // Height in pixels of the menu bar: 0 while the window has no menu.
    int menuBarHeight() const;

    // Draws the menu bar and the edit controls over the frame in the back
    // buffer; the owner then shows the frame.
    void drawOverlay();

    // Runs a modal dialog until `frame` answers false: each frame draws the
    // window as it was when the dialog opened, then a centred dialog with
    // the title and width, in which `frame` draws the contents. Answers false
    // when the window is asked to close first. Nothing else of the owner runs
    // meanwhile (its input is taken here).
    bool runModal(const std::string& title, float width, const std::function<bool(const DialogKeys&)>& frame);
    bool isModal() const { return _modalDepth > 0; }
    // Called after the events of each frame of a modal loop are read, so
    // that the owner can turn outside requests (signals) into messages.
    void setModalPump(std::function<void()> pump) { _pump = std::move(pump); }

    // Input from the real window; x, y are the cursor in window pixels.
    bool mouseButton(int button, int action, int mods, double x, double y);
    bool cursorMoved(double x, double y);
    bool scroll(double dx, double dy);
    bool key(int key, int scancode, int action, int mods);
    bool character(unsigned int codepoint);
    void focus(bool focused);

private:
    void beginFrame();
    void endFrame();
    void drawMenuBar();
    void drawMenu(uintptr_t menu);
    void drawEdit(Control* control);
    bool takesPointer(double x, double y) const;

    Window& _window;
    GLFWwindow* _shown;
    ImGuiContext* _context = nullptr;
    ImGuiContext* _previous = nullptr;
    int _modalDepth = 0;
    const Control* _focusShown = nullptr;  // the control last given the keyboard focus
    // Keys pressed since the last frame, and those also released meanwhile:
    // their release waits a frame, so that a quick tap is still seen.
    std::vector<int> _keysPressed;
    std::vector<int> _keysReleased;
    std::function<void()> _pump;
};

}  // namespace desktop
