#pragma once
#include <climits>
#include <deque>
#include <functional>
#include <map>
#include <set>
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
// the GL state is restored after each drawing, at the display's screen scale
// (font and sizes). Input from the real window goes through here first: each
// input call answers true when the window's own UI takes it, and then the
// owner leaves it alone. An open menu or dialog takes every key and click; a
// focused text field takes the keys. The window's GL context must be current
// while a presenter is made, used and destroyed.
class WindowPresenter {
public:
    WindowPresenter(Window& window, GLFWwindow* shown);
    ~WindowPresenter();
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    // Height in pixels of the menu bar: 0 while the window has no menu.
    int menuBarHeight() const;
    // Width in pixels the window needs for each of its menus to show whole,
    // as of the last frame drawn: 0 while it has none.
    int menusWidth() const { return _menusWidth; }

    // Draws the menu bar and the edit controls over the frame in the back
    // buffer; the owner then shows the frame.
    void drawOverlay();
    // The width of the owner's drawing, from the window's left: the window's
    // width by default.
    void setContentWidth(int width) { _contentWidth = width; }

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
    // What the frames are drawn into: its size in pixels, which the UI takes
    // for the window's (nothing of the size is read from the window), and
    // how a frame of a modal loop is shown.
    void setSurface(std::function<void(int& width, int& height)> size, std::function<void()> present) {
        _surfaceSize = std::move(size);
        _present = std::move(present);
    }

    // Input from the real window; x, y are the cursor in window pixels.
    bool mouseButton(int button, int action, int mods, double x, double y);
    bool cursorMoved(double x, double y);
    bool scroll(double dx, double dy);
    bool key(int key, int scancode, int action, int mods);
    bool character(unsigned int codepoint);
    void focus(bool focused);

    // Makes the glyphs of the text drawable, from the next frame on, by the
    // presenter whose UI is being drawn (texts beyond Latin-1 come from a
    // CJK font, loaded only for the glyphs asked for).
    static void coverText(const std::string& text);

private:
    // A key or button pressed or released (buttons with where), or a
    // character typed, with when.
    struct InputChange {
        enum Kind { Key, Button, Character } kind;
        int code;
        bool down;
        double x, y;
        double time;
    };

    void beginFrame();
    void endFrame();
    template <class Draw>
    void drawFrames(Draw draw);
    bool menuKey(int key);
    bool menuTitleClick(double x, double y);
    void buildFonts();
    void applyInputChanges();
    void drawMenuBar();
    void drawMenu(uintptr_t menu, bool bar);
    float menuWidth(uintptr_t bar) const;
    void drawEdit(Control* control);
    bool menuOpen() const;
    bool takesKeys() const;
    bool takesPointer(double x, double y) const;

    Window& _window;
    GLFWwindow* _shown;
    ImGuiContext* _context = nullptr;
    ImGuiContext* _previous = nullptr;
    float _scale = 1;
    float _fontSize = 13;
    int _modalDepth = 0;
    const Control* _focusShown = nullptr;  // the control last given the keyboard focus
    // The fields' carets, and the field given the focus whose caret is not put back yet.
    std::map<const Control*, int> _carets;
    const Control* _caretToRestore = nullptr;
    int _caretRequestFrame = 0;
    // Keys and buttons pressed and released and characters typed, not shown
    // to the UI yet: one change of a key or button a frame of the UI, so that
    // quick taps and clicks stay apart, and as many frames of the UI as they
    // need, up to kInputFrames, for each frame drawn; typing waits while a
    // field given the focus has not put its caret back.
    static constexpr int kInputFrames = 64;
    std::deque<InputChange> _inputChanges;
    // The bar's menu open in the last frame and the one to open next, by
    // index; -1 for none. One opened from the keyboard has its first entry lit.
    int _openMenu = -1;
    int _menuToOpen = -1;
    bool _openFromKeyboard = false;
    int _pressOpened = -1;  // the menu that a press on its title opened
    bool _ignoredRelease = false;  // a press that opened a menu was kept from the UI; so is its release
    // Where the bar's titles were drawn in the last frame, left and right, by index.
    std::vector<std::pair<float, float>> _titles;
    int _menusWidth = 0;
    int _contentWidth = INT_MAX;
    bool _buttonsDown[5] = {};
    double _clock = 0;  // the UI's time: that of the input it was last given
    // Code points beyond Latin-1 that texts asked for, and how many the fonts hold.
    std::set<unsigned> _glyphs;
    size_t _glyphsBuilt = 0;
    std::vector<unsigned short> _glyphRanges;
    std::function<void()> _pump;
    std::function<void(int&, int&)> _surfaceSize;
    std::function<void()> _present;
};

}  // namespace desktop
