#include "desktop/WindowPresenter.h"

#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_stdlib.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>

#include <algorithm>
#include <cstdint>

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

WindowPresenter::WindowPresenter(Window& window, GLFWwindow* shown) : _window(window), _shown(shown) {
    _previous = ImGui::GetCurrentContext();
    _context = ImGui::CreateContext();
    ContextScope scope(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsLight();
    // The bar is as tall as a window's menu bar: the window grew by that much.
    ImGuiStyle& style = ImGui::GetStyle();
    const float fontSize = 13.0f;  // the built-in font
    style.FramePadding.y = std::max(0.0f, (Display::menuBarHeight() - fontSize) / 2);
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

void WindowPresenter::beginFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    ImGui::NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    for (int key : _keysReleased) io.KeysDown[key] = false;
    _keysReleased.clear();
    _keysPressed.clear();
}

void WindowPresenter::endFrame() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void WindowPresenter::drawOverlay() {
    if (_modalDepth > 0) return;
    ContextScope scope(_context);
    beginFrame();
    drawMenuBar();
    Control* focus = _window.getFocus();
    for (const auto& control : _window.getControls())
        if (control->isVisible() && control->getClassName() == "Edit") drawEdit(control.get());
    _focusShown = focus;
    endFrame();
}

void WindowPresenter::drawMenuBar() {
    const MenuHandle menu = _window.getMenu();
    if (!Menu::isMenu(menu)) return;
    if (ImGui::BeginMainMenuBar()) {
        drawMenu(menu);
        ImGui::EndMainMenuBar();
    }
}

// The entries of one menu; submenus open as menus of their own.
void WindowPresenter::drawMenu(uintptr_t menu) {
    const int count = Menu::itemCount(menu);
    for (int i = 0; i < count; ++i) {
        MenuItemInfo item;
        if (!Menu::itemAt(menu, i, item)) continue;
        ImGui::PushID(i);
        const bool enabled = (item.state & menuflag::StateGrayed) == 0;
        if (item.type & menuflag::TypeSeparator) {
            ImGui::Separator();
        } else if (item.submenu) {
            if (ImGui::BeginMenu(item.text.c_str(), enabled)) {
                drawMenu(item.submenu);
                ImGui::EndMenu();
            }
        } else if (ImGui::MenuItem(item.text.c_str(), nullptr, (item.state & menuflag::StateChecked) != 0, enabled)) {
            // Handled after the frame, as a window handles a command from its queue.
            _window.post(WindowMessage::command(static_cast<uint16_t>(item.id)));
        }
        ImGui::PopID();
    }
}

// An edit control as a text field at its place in the client area, which
// starts below the menu bar.
void WindowPresenter::drawEdit(Control* control) {
    const bool multiLine = (control->getStyle() & style::EditMultiLine) != 0;
    const float width = static_cast<float>(std::max(control->getWidth(), 1));
    const float height = static_cast<float>(std::max(control->getHeight(), 1));
    ImGui::SetNextWindowPos(ImVec2(float(control->getX()), float(control->getY() + menuBarHeight())));
    ImGui::SetNextWindowSize(ImVec2(width, multiLine ? height : 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::PushID(control);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground;
    if (ImGui::Begin("##edit", nullptr, flags)) {
        if (control->hasFocus() && _focusShown != control) ImGui::SetKeyboardFocusHere();
        std::string text = control->getText();
        bool changed;
        if (multiLine) {
            changed = ImGui::InputTextMultiline("##text", &text, ImVec2(width, height));
        } else {
            ImGui::SetNextItemWidth(width);
            changed = ImGui::InputText("##text", &text);
        }
        if (changed) control->setText(text);
        if (ImGui::IsItemActivated()) control->setFocus();
    }
    ImGui::End();
    ImGui::PopID();
    ImGui::PopStyleVar(2);
}

bool WindowPresenter::runModal(const std::string& title, float width,
                               const std::function<bool(const DialogKeys&)>& frame) {
    ContextScope scope(_context);
    int fbWidth = 0, fbHeight = 0;
    glfwGetFramebufferSize(_shown, &fbWidth, &fbHeight);
    const FrameSnapshot snapshot(fbWidth, fbHeight);
    ++_modalDepth;
    const std::string popup = title + "##modal";
    bool answered = false;
    for (int frames = 0; !answered; ++frames) {
        if (_window.isDestroyed() || _window.closeRequested()) break;
        beginFrame();
        snapshot.draw();
        if (!ImGui::IsPopupOpen(popup.c_str())) ImGui::OpenPopup(popup.c_str());
        const ImGuiViewport* viewport = ImGui::GetMainViewport();
        ImGui::SetNextWindowPos(viewport->GetCenter(), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
        ImGui::SetNextWindowSize(ImVec2(std::min(width, viewport->Size.x - 16), 0));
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
        endFrame();
        glfwSwapBuffers(_shown);
        if (answered) break;
        glfwWaitEventsTimeout(0.05);
        if (_pump) _pump();
    }
    --_modalDepth;
    _focusShown = nullptr;
    return answered;
}

// Decided by where the pointer is now, not by what the UI's last frame
// hovered: a click that follows a move within one frame goes where it lands.
bool WindowPresenter::takesPointer(double x, double y) const {
    if (_modalDepth > 0 || y < menuBarHeight()) return true;
    // An open menu takes the click that closes it.
    if (ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel)) return true;
    for (const auto& control : _window.getControls()) {
        if (!control->isVisible() || control->getClassName() != "Edit") continue;
        const double left = control->getX(), top = control->getY() + menuBarHeight();
        if (x >= left && x < left + control->getWidth() && y >= top && y < top + control->getHeight()) return true;
    }
    return false;
}

bool WindowPresenter::mouseButton(int button, int action, int mods, double x, double y) {
    ContextScope scope(_context);
    ImGui_ImplGlfw_MouseButtonCallback(_shown, button, action, mods);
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

bool WindowPresenter::key(int key, int scancode, int action, int mods) {
    ContextScope scope(_context);
    ImGui_ImplGlfw_KeyCallback(_shown, key, scancode, action, mods);
    ImGuiIO& io = ImGui::GetIO();
    const bool tracked = key >= 0 && key < static_cast<int>(IM_ARRAYSIZE(io.KeysDown));
    if (tracked && action == GLFW_PRESS) _keysPressed.push_back(key);
    if (tracked && action == GLFW_RELEASE &&
        std::find(_keysPressed.begin(), _keysPressed.end(), key) != _keysPressed.end()) {
        io.KeysDown[key] = true;
        _keysReleased.push_back(key);
    }
    return _modalDepth > 0 || ImGui::GetIO().WantCaptureKeyboard;
}

bool WindowPresenter::character(unsigned int codepoint) {
    ContextScope scope(_context);
    ImGui_ImplGlfw_CharCallback(_shown, codepoint);
    return _modalDepth > 0 || ImGui::GetIO().WantTextInput;
}

void WindowPresenter::focus(bool focused) {
    ContextScope scope(_context);
    ImGui_ImplGlfw_WindowFocusCallback(_shown, focused ? 1 : 0);
}

}  // namespace desktop
