#include "desktop/WindowPresenter.h"

#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>

#include "desktop/Control.h"
#include "desktop/Display.h"
#include "desktop/Menu.h"
#include "desktop/Window.h"

namespace desktop {
namespace {

// Makes the presenter's UI context current for a scope.
class ContextScope {
public:
    explicit ContextScope(ImGuiContext* context) : _saved(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(context);
    }
    ~ContextScope() { ImGui::SetCurrentContext(_saved); }

private:
    ImGuiContext* _saved;
};

bool pressed(ImGuiKey key) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), false); }

static_assert(sizeof(ImWchar) == sizeof(unsigned short), "glyph ranges are kept as 16-bit code points");

// The built-in font's size at scale 1, and the font (Debian's fonts-wqy-microhei)
// whose glyphs stand in for those it lacks.
constexpr float kFontSize = 13;
const char kCjkFontFile[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

constexpr int kButtons = 5;

// Where a field's caret is, and whether it is to be put back there.
struct FieldCaret {
    int* position;
    bool restore;
};

// A menu title without its mnemonic markers: "&&" is an ampersand, a lone
// "&" is left out.
std::string withoutMnemonics(const std::string& title) {
    std::string out;
    for (size_t i = 0; i < title.size(); ++i) {
        if (title[i] == '&' && ++i == title.size()) break;
        out += title[i];
    }
    return out;
}

// The frame in the back buffer as a texture, to stand behind a modal dialog.
class FrameSnapshot {
public:
    FrameSnapshot(int width, int height) : _width(width), _height(height) {
        if (width <= 0 || height <= 0) return;
        GLint texture = 0, readBuffer = 0, active = 0;
        glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glGetIntegerv(GL_READ_BUFFER, &readBuffer);
        glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glReadBuffer(GL_BACK);
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, width, height, 0);
        glReadBuffer(static_cast<GLenum>(readBuffer));
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        glActiveTexture(static_cast<GLenum>(active));
    }
    ~FrameSnapshot() {
        if (_texture) glDeleteTextures(1, &_texture);
    }
    void draw() const {
        if (!_texture) return;
        ImGui::GetBackgroundDrawList()->AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(_texture)),
                                                 ImVec2(0, 0), ImVec2(float(_width), float(_height)),
                                                 ImVec2(0, 1), ImVec2(1, 0));
    }

private:
    GLuint _texture = 0;
    int _width;
    int _height;
};

}  // namespace

WindowPresenter::WindowPresenter(Window& window, GLFWwindow* shown)
    : _window(window), _shown(shown), _scale(Display::screenScale()), _fontSize(std::round(kFontSize * _scale)) {
    _previous = ImGui::GetCurrentContext();
    _context = ImGui::CreateContext();
    ContextScope scope(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.UserData = this;
    // Arrows, Return and Escape move in an open menu; the game keeps the keys otherwise.
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavNoCaptureKeyboard;
    ImGui::StyleColorsLight();
    ImGuiStyle& style = ImGui::GetStyle();
    style.ScaleAllSizes(_scale);
    // The bar is as tall as a window's menu bar: the window grew by that much.
    style.FramePadding.y = std::max(0.0f, (Display::menuBarHeight() - _fontSize) / 2);
    buildFonts();
    ImGui_ImplGlfw_InitForOpenGL(_shown, false);
    ImGui_ImplOpenGL3_Init("#version 130");
    _window.setPresenter(this);
}

WindowPresenter::~WindowPresenter() {
    if (_window.getPresenter() == this) _window.setPresenter(nullptr);
    {
        ContextScope scope(_context);
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplGlfw_Shutdown();
    }
    ImGui::DestroyContext(_context);
    if (ImGui::GetCurrentContext() == nullptr && _previous != _context) ImGui::SetCurrentContext(_previous);
}

int WindowPresenter::menuBarHeight() const { return Menu::isMenu(_window.getMenu()) ? Display::menuBarHeight() : 0; }

void WindowPresenter::coverText(const std::string& text) {
    auto* presenter = ImGui::GetCurrentContext() ? static_cast<WindowPresenter*>(ImGui::GetIO().UserData) : nullptr;
    if (!presenter) return;
    const char* at = text.c_str();
    const char* end = at + text.size();
    while (at < end) {
        unsigned int c = 0;
        const int length = ImTextCharFromUtf8(&c, at, end);
        if (length <= 0) break;
        at += length;
        if (c > 0xFF && c <= 0xFFFF) presenter->_glyphs.insert(c);
    }
}

// The built-in font at the scale's size, with the CJK font's glyphs for the
// code points asked for merged into it.
void WindowPresenter::buildFonts() {
    ImFontAtlas* fonts = ImGui::GetIO().Fonts;
    fonts->Clear();
    ImFontConfig base;
    base.SizePixels = _fontSize;
    fonts->AddFontDefault(&base);
    _glyphsBuilt = _glyphs.size();
    if (_glyphs.empty() || !std::ifstream(kCjkFontFile)) return;
    ImFontGlyphRangesBuilder builder;
    for (unsigned c : _glyphs) builder.AddChar(static_cast<ImWchar>(c));
    ImVector<ImWchar> ranges;
    builder.BuildRanges(&ranges);
    _glyphRanges.assign(ranges.begin(), ranges.end());
    ImFontConfig merged;
    merged.MergeMode = true;
    fonts->AddFontFromFileTTF(kCjkFontFile, _fontSize, &merged, reinterpret_cast<const ImWchar*>(_glyphRanges.data()));
}

void WindowPresenter::beginFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    if (_glyphs.size() != _glyphsBuilt) {
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        buildFonts();
        ImGui_ImplOpenGL3_CreateFontsTexture();
    }
    ImGui_ImplGlfw_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // The size is the surface's: one read from the window is not used (a
    // window gone answers none).
    if (_surfaceSize) {
        int width = 0, height = 0;
        _surfaceSize(width, height);
        io.DisplaySize = ImVec2(static_cast<float>(std::max(width, 0)), static_cast<float>(std::max(height, 0)));
        io.DisplayFramebufferScale = ImVec2(1, 1);
    }
    applyInputChanges();
    // Return picks the entry an open menu is on, as Space does.
    if (menuOpen() && (io.KeysDown[GLFW_KEY_ENTER] || io.KeysDown[GLFW_KEY_KP_ENTER]))
        io.NavInputs[ImGuiNavInput_Activate] = 1;
    ImGui::NewFrame();
}

// Draws frames of the UI, each with `draw`, until the UI has been shown
// every input change that came (in kInputFrames at most, the last one
// shown) or `draw` answers false.
template <class Draw>
void WindowPresenter::drawFrames(Draw draw) {
    for (int frame = 1;; ++frame) {
        beginFrame();
        if (!draw() || _inputChanges.empty() || frame == kInputFrames) break;
        ImGui::EndFrame();
    }
    endFrame();
}

// The menu keys a desktop menu has and the UI lacks: Left and Right open
// the neighbouring menu of the bar, and a menu opened by a click answers
// its first Down by lighting its first entry, Return then picking the lit
// one. Answers true when the key is taken here.
bool WindowPresenter::menuKey(int key) {
    if (_modalDepth > 0 || !menuOpen()) return false;
    ImGuiContext& g = *ImGui::GetCurrentContext();
    if ((key == GLFW_KEY_LEFT || key == GLFW_KEY_RIGHT) && g.OpenPopupStack.Size == 1 && _openMenu >= 0) {
        const MenuHandle bar = _window.getMenu();
        const int count = Menu::isMenu(bar) ? Menu::itemCount(bar) : 0;
        for (int step = 1; step < count; ++step) {
            const int i = ((_openMenu + (key == GLFW_KEY_RIGHT ? step : -step)) % count + count) % count;
            MenuItemInfo item;
            if (Menu::itemAt(bar, i, item) && item.submenu && (item.state & menuflag::StateGrayed) == 0) {
                _menuToOpen = i;
                _openFromKeyboard = true;
                _pressOpened = -1;
                break;
            }
        }
        return true;
    }
    if (!g.NavDisableHighlight) return false;
    if (key == GLFW_KEY_DOWN) {
        g.NavDisableHighlight = false;
        g.NavDisableMouseHover = true;
        return true;
    }
    return key == GLFW_KEY_ENTER || key == GLFW_KEY_KP_ENTER;  // nothing lit to pick
}

// A press on a title of the bar while a menu is open opens that menu, as a
// desktop menu bar does, also one the pointer opened on its way; only the
// title whose press opened the menu closes it again. Answers true when the
// press is taken here.
bool WindowPresenter::menuTitleClick(double x, double y) {
    if (_modalDepth > 0 || y >= menuBarHeight()) return false;
    int title = -1;
    for (size_t i = 0; i < _titles.size(); ++i)
        if (x >= _titles[i].first && x < _titles[i].second) title = static_cast<int>(i);
    if (!menuOpen() || _openMenu < 0) {
        _pressOpened = title;  // the UI opens it
        return false;
    }
    if (title < 0 || (title == _openMenu && title == _pressOpened)) return false;
    if (title == _openMenu) {  // opened on the pointer's way: it stays open
        _pressOpened = title;
        return true;
    }
    MenuItemInfo item;
    if (!Menu::itemAt(_window.getMenu(), title, item) || !item.submenu || (item.state & menuflag::StateGrayed) != 0)
        return false;
    _menuToOpen = _pressOpened = title;
    _openFromKeyboard = false;
    return true;
}

// Shows the UI the input changes that one frame of it can take, in order,
// buttons at the place and time they were pressed or released: a key or
// button changed in this frame waits for the next, and so does all that
// follows it; keys and typed characters, and a menu's own keys, have frames
// of their own, so that their order stands.
void WindowPresenter::applyInputChanges() {
    ImGuiIO& io = ImGui::GetIO();
    std::vector<std::pair<InputChange::Kind, int>> changed;
    bool keys = false, characters = false;
    double target = glfwGetTime();
    while (!_inputChanges.empty()) {
        const InputChange change = _inputChanges.front();
        const auto kind = std::make_pair(change.kind, change.code);
        if (std::find(changed.begin(), changed.end(), kind) != changed.end() ||
            (change.kind == InputChange::Key && characters) || (change.kind == InputChange::Character && keys) ||
            (change.kind != InputChange::Button && _caretToRestore && _modalDepth == 0))
            break;
        _inputChanges.pop_front();
        target = change.time;
        if (change.kind == InputChange::Button && change.down && change.code == 0 &&
            menuTitleClick(change.x, change.y)) {
            // Its release is not a click either: the button is not down for the UI.
            _ignoredRelease = true;
            break;
        }
        if (change.kind == InputChange::Button && !change.down && change.code == 0 && _ignoredRelease) {
            _ignoredRelease = false;
            continue;
        }
        if (change.kind == InputChange::Button) {
            changed.push_back(kind);
            _buttonsDown[change.code] = change.down;
            io.MousePos = ImVec2(static_cast<float>(change.x), static_cast<float>(change.y));
        } else if (change.kind == InputChange::Character) {
            characters = true;
            io.AddInputCharacter(static_cast<unsigned>(change.code));
        } else if (change.down && menuKey(change.code)) {
            break;
        } else {
            changed.push_back(kind);
            keys = true;
            io.KeysDown[change.code] = change.down;
        }
    }
    for (int i = 0; i < kButtons; ++i) io.MouseDown[i] = _buttonsDown[i];
    const bool* down = io.KeysDown;
    io.KeyCtrl = down[GLFW_KEY_LEFT_CONTROL] || down[GLFW_KEY_RIGHT_CONTROL];
    io.KeyShift = down[GLFW_KEY_LEFT_SHIFT] || down[GLFW_KEY_RIGHT_SHIFT];
    io.KeyAlt = down[GLFW_KEY_LEFT_ALT] || down[GLFW_KEY_RIGHT_ALT];
    io.KeySuper = down[GLFW_KEY_LEFT_SUPER] || down[GLFW_KEY_RIGHT_SUPER];
    // The UI's clock follows the input it is given, so that a double click
    // is timed as it was made however late its frames come.
    const double next = std::max(target, _clock + 1e-4);
    io.DeltaTime = static_cast<float>(next - _clock);
    _clock = next;
}

void WindowPresenter::endFrame() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void WindowPresenter::drawOverlay() {
    if (_modalDepth > 0) return;
    ContextScope scope(_context);
    drawFrames([this] {
        // Beside a drawing narrower than the window, the UI's background.
        const ImVec2 size = ImGui::GetMainViewport()->Size;
        if (_contentWidth < size.x)
            ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(float(_contentWidth), float(menuBarHeight())), size,
                                                          ImGui::GetColorU32(ImGuiCol_WindowBg));
        drawMenuBar();
        Control* focus = _window.getFocus();
        for (const auto& control : _window.getControls())
            if (control->isVisible() && control->getClassName() == "Edit") drawEdit(control.get());
        _focusShown = focus;
        // Typing waits for the caret a few frames at most, and not for a field gone or hidden.
        if (_caretToRestore != focus || ImGui::GetFrameCount() > _caretRequestFrame + 3) _caretToRestore = nullptr;
        return true;
    });
    for (auto it = _carets.begin(); it != _carets.end();) {
        const auto& controls = _window.getControls();
        const bool alive = std::any_of(controls.begin(), controls.end(),
                                       [&](const std::unique_ptr<Control>& control) { return control.get() == it->first; });
        it = alive ? std::next(it) : _carets.erase(it);
    }
}

void WindowPresenter::drawMenuBar() {
    const MenuHandle menu = _window.getMenu();
    if (!Menu::isMenu(menu)) return;
    _menusWidth = static_cast<int>(std::ceil(menuWidth(menu)));
    _openMenu = -1;
    // The menu open so far closes first, so that the next one opens as from a closed bar.
    if (_menuToOpen >= 0) ImGui::ClosePopupToLevel(0, false);
    if (ImGui::BeginMainMenuBar()) {
        drawMenu(menu, true);
        ImGui::EndMainMenuBar();
    }
    _menuToOpen = -1;
}

// The width the window needs for the widest of the bar's menus to show
// whole: its entries' longest text, the check mark's column and the
// margins, a scroll bar and the room kept at the window's sides.
float WindowPresenter::menuWidth(uintptr_t bar) const {
    const ImGuiStyle& style = ImGui::GetStyle();
    float widest = 0;
    const std::function<void(uintptr_t)> visit = [&](uintptr_t menu) {
        for (int i = 0, count = Menu::itemCount(menu); i < count; ++i) {
            MenuItemInfo item;
            if (!Menu::itemAt(menu, i, item) || (item.type & menuflag::TypeSeparator)) continue;
            if (menu != bar) widest = std::max(widest, ImGui::CalcTextSize(withoutMnemonics(item.text).c_str()).x);
            if (item.submenu) visit(item.submenu);
        }
    };
    visit(bar);
    if (widest == 0) return 0;
    return widest + style.ItemSpacing.x + std::floor(ImGui::GetFontSize() * 1.2f) + style.WindowPadding.x * 2 +
           style.ScrollbarSize + style.DisplaySafeAreaPadding.x * 2;
}

// The entries of one menu, or the titles of the bar; submenus open as menus
// of their own, no taller than the room below the bar (what does not fit
// scrolls).
void WindowPresenter::drawMenu(uintptr_t menu, bool bar) {
    const int count = Menu::itemCount(menu);
    const float room = ImGui::GetMainViewport()->Size.y - menuBarHeight() - ImGui::GetStyle().DisplaySafeAreaPadding.y;
    for (int i = 0; i < count; ++i) {
        MenuItemInfo item;
        if (!Menu::itemAt(menu, i, item)) continue;
        ImGui::PushID(i);
        const bool enabled = (item.state & menuflag::StateGrayed) == 0;
        const std::string label = withoutMnemonics(item.text);
        coverText(label);
        if (item.type & menuflag::TypeSeparator) {
            ImGui::Separator();
        } else if (item.submenu) {
            if (bar && i == _menuToOpen) {
                ImGui::OpenPopup(label.c_str());
                // Opened from the keyboard: its first entry is lit, and the pointer's place does not count.
                ImGui::GetCurrentContext()->NavDisableHighlight = !_openFromKeyboard;
                ImGui::GetCurrentContext()->NavDisableMouseHover = _openFromKeyboard;
            }
            ImGui::SetNextWindowSizeConstraints(ImVec2(0, 0), ImVec2(FLT_MAX, std::max(room, _fontSize)));
            const float left = ImGui::GetCursorScreenPos().x;
            if (ImGui::BeginMenu(label.c_str(), enabled)) {
                if (bar) _openMenu = i;
                drawMenu(item.submenu, false);
                ImGui::EndMenu();
            }
            if (bar) {
                // The bar lays its titles out left to right: this one ends where the next begins.
                if (_titles.size() <= static_cast<size_t>(i)) _titles.resize(static_cast<size_t>(i) + 1, {0.f, 0.f});
                _titles[static_cast<size_t>(i)] = {left, ImGui::GetCursorScreenPos().x};
            }
        } else if (ImGui::MenuItem(label.c_str(), nullptr, (item.state & menuflag::StateChecked) != 0, enabled)) {
            // Handled after the frame, as a window handles a command from its queue.
            _window.post(WindowMessage::command(static_cast<uint16_t>(item.id)));
        }
        ImGui::PopID();
    }
}

// An edit control as a text field at its place in the client area, which
// starts below the menu bar. Each field is a window of its own, with its own
// text, caret and size.
void WindowPresenter::drawEdit(Control* control) {
    const bool multiLine = (control->getStyle() & style::EditMultiLine) != 0;
    const float width = static_cast<float>(std::max(control->getWidth(), 1));
    const float height = static_cast<float>(std::max(control->getHeight(), 1));
    coverText(control->getText());
    ImGui::SetNextWindowPos(ImVec2(float(control->getX()), float(control->getY() + menuBarHeight())));
    ImGui::SetNextWindowSize(ImVec2(width, height));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground;
    const std::string name = "##edit" + std::to_string(reinterpret_cast<uintptr_t>(control));
    if (ImGui::Begin(name.c_str(), nullptr, flags)) {
        if (control->hasFocus() && _focusShown != control) {
            ImGui::SetKeyboardFocusHere();
            _caretToRestore = control;
            _caretRequestFrame = ImGui::GetFrameCount();
        }
        // Given the focus again, a field puts its caret back where it was.
        FieldCaret caret{&_carets[control], _caretToRestore == control};
        const auto followCaret = [](ImGuiInputTextCallbackData* data) {
            auto* caret = static_cast<FieldCaret*>(data->UserData);
            if (caret->restore) {
                data->CursorPos = data->SelectionStart = data->SelectionEnd = std::min(*caret->position, data->BufTextLen);
                caret->restore = false;
            }
            *caret->position = data->CursorPos;
            return 0;
        };
        std::string text = control->getText();
        bool changed;
        if (multiLine) {
            changed = ImGui::InputTextMultiline("##text", &text, ImVec2(width, height),
                                                ImGuiInputTextFlags_CallbackAlways, followCaret, &caret);
        } else {
            // The frame fills the requested height, the text centred in it.
            const ImVec2 padding(ImGui::GetStyle().FramePadding.x, std::max(0.0f, (height - ImGui::GetFontSize()) / 2));
            ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, padding);
            ImGui::SetNextItemWidth(width);
            changed = ImGui::InputText("##text", &text, ImGuiInputTextFlags_CallbackAlways, followCaret, &caret);
            ImGui::PopStyleVar();
        }
        if (_caretToRestore == control && !caret.restore) _caretToRestore = nullptr;
        if (changed) control->setText(text);
        if (ImGui::IsItemActivated()) control->setFocus();
    }
    ImGui::End();
    ImGui::PopStyleVar(2);
}

bool WindowPresenter::runModal(const std::string& title, float width,
                               const std::function<bool(const DialogKeys&)>& frame) {
    ContextScope scope(_context);
    int fbWidth = 0, fbHeight = 0;
    if (_surfaceSize)
        _surfaceSize(fbWidth, fbHeight);
    else
        glfwGetFramebufferSize(_shown, &fbWidth, &fbHeight);
    const FrameSnapshot snapshot(fbWidth, fbHeight);
    coverText(title);
    ++_modalDepth;
    const std::string popup = title + "##modal";
    bool answered = false;
    for (int frames = 0; !answered; ++frames) {
        if (_window.isDestroyed() || _window.closeRequested()) break;
        drawFrames([&] {
            snapshot.draw();
            if (!ImGui::IsPopupOpen(popup.c_str())) ImGui::OpenPopup(popup.c_str());
            const ImGuiViewport* viewport = ImGui::GetMainViewport();
            ImGui::SetNextWindowPos(viewport->GetCenter(), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
            ImGui::SetNextWindowSize(ImVec2(std::min(width * _scale, viewport->Size.x - 16 * _scale), 0));
            if (ImGui::BeginPopupModal(popup.c_str(), nullptr,
                                       ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                                           ImGuiWindowFlags_NoSavedSettings)) {
                DialogKeys keys;
                if (frames > 0) {  // keys already down when the dialog opens do not answer it
                    keys.accept = pressed(ImGuiKey_Enter) || pressed(ImGuiKey_KeyPadEnter);
                    keys.cancel = pressed(ImGuiKey_Escape);
                }
                answered = !frame(keys);
                ImGui::EndPopup();
            }
            return !answered;
        });
        if (_present)
            _present();
        else
            glfwSwapBuffers(_shown);
        if (answered) break;
        if (_inputChanges.empty())
            glfwWaitEventsTimeout(0.05);
        else
            glfwPollEvents();
        if (_pump) _pump();
    }
    --_modalDepth;
    _focusShown = nullptr;
    return answered;
}

bool WindowPresenter::menuOpen() const {
    return ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel);
}

bool WindowPresenter::takesKeys() const {
    const ImGuiIO& io = ImGui::GetIO();
    return _modalDepth > 0 || menuOpen() || io.WantCaptureKeyboard || io.WantTextInput;
}

// Decided by where the pointer is now, not by what the UI's last frame
// hovered: a click that follows a move within one frame goes where it lands.
bool WindowPresenter::takesPointer(double x, double y) const {
    // An open menu takes the click that closes it.
    if (_modalDepth > 0 || y < menuBarHeight() || menuOpen()) return true;
    for (const auto& control : _window.getControls()) {
        if (!control->isVisible() || control->getClassName() != "Edit") continue;
        const double left = control->getX(), top = control->getY() + menuBarHeight();
        if (x >= left && x < left + control->getWidth() && y >= top && y < top + control->getHeight()) return true;
    }
    return false;
}

bool WindowPresenter::mouseButton(int button, int action, int, double x, double y) {
    ContextScope scope(_context);
    if (button >= 0 && button < kButtons && action != GLFW_REPEAT)
        _inputChanges.push_back({InputChange::Button, button, action == GLFW_PRESS, x, y, glfwGetTime()});
    return takesPointer(x, y);
}

bool WindowPresenter::cursorMoved(double x, double y) {
    ContextScope scope(_context);
    return takesPointer(x, y);
}

bool WindowPresenter::scroll(double dx, double dy) {
    ContextScope scope(_context);
    ImGui_ImplGlfw_ScrollCallback(_shown, dx, dy);
    double x = 0, y = 0;
    glfwGetCursorPos(_shown, &x, &y);
    return takesPointer(x, y);
}

bool WindowPresenter::key(int key, int, int action, int) {
    ContextScope scope(_context);
    ImGuiIO& io = ImGui::GetIO();
    // Escape leaves a field's text as it is, and the field keeps the key.
    if (key == GLFW_KEY_ESCAPE && _modalDepth == 0 && io.WantTextInput) return true;
    const bool takes = takesKeys();
    // The UI hears the keys it takes, and every release.
    if (!takes && action != GLFW_RELEASE) return false;
    if (key >= 0 && key < static_cast<int>(IM_ARRAYSIZE(io.KeysDown)) && action != GLFW_REPEAT)
        _inputChanges.push_back({InputChange::Key, key, action == GLFW_PRESS, 0, 0, glfwGetTime()});
    return takes;
}

bool WindowPresenter::character(unsigned int codepoint) {
    ContextScope scope(_context);
    if (!takesKeys()) return false;
    _inputChanges.push_back({InputChange::Character, static_cast<int>(codepoint), true, 0, 0, glfwGetTime()});
    return true;
}

void WindowPresenter::focus(bool focused) {
    ContextScope scope(_context);
    ImGui_ImplGlfw_WindowFocusCallback(_shown, focused ? 1 : 0);
}

}  // namespace desktop
