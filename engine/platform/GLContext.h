#pragma once
#include <cstdint>
#include <memory>
#include <vector>

struct GLFWwindow;

namespace mg {

// An OpenGL context (never a core profile) and its framebuffer 0, which
// frames are drawn into. It is always a context of its own on EGL's
// surfaceless platform with an off-screen surface (RGBA8, depth 24, stencil
// 8): for running without a display, or for a window (made by GLFW without a
// context), into which each frame is copied when it is presented. Nothing of
// the drawing depends on the window then: a window that is gone (destroyed
// from outside) only makes the copies fail, as X errors its owner handles.
// Making one loads the GL entry points and leaves it current. Main thread only.
class GLContext {
public:
    // Null (and logged) when EGL cannot give one.
    static std::unique_ptr<GLContext> createOffscreen(int width, int height);
    // A context whose frames show in the window (made by GLFW without a
    // context), with a framebuffer of that size; null (and logged) when EGL
    // cannot give one.
    static std::unique_ptr<GLContext> createForWindow(GLFWwindow* window, int width, int height);
    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    // The context current on this thread, of those made here; null for none.
    static GLContext* current() { return s_current; }
    void makeCurrent();

    bool isOffscreen() const { return _window == nullptr; }
    // Size of framebuffer 0 in pixels.
    int getWidth() const;
    int getHeight() const;
    // A new surface of that size (its pixels start cleared); for a window,
    // the size the window is given.
    void resize(int width, int height);
    // Ends the frame: in a window, the frame is copied into the window (its
    // top left corner), which the caller knows is still there; off-screen,
    // the drawing is finished.
    void present();

    // A number of its own per context made in the process: what the engine
    // keeps in a context (programs, buffers) is checked against it.
    unsigned int getSerial() const { return _serial; }

private:
    GLContext() = default;
    bool loadEntryPoints();
    void release();
    // The frame of framebuffer 0 put into the window.
    void copyToWindow();
    // Clears framebuffer 0 (colour, depth and stencil) of the current context.
    void clearSurface();

    GLFWwindow* _window = nullptr;
    // The window's X resources for the copies: a graphics context and an
    // image of the framebuffer's size (the X types are kept opaque here).
    void* _gc = nullptr;
    void* _image = nullptr;
    void* _visual = nullptr;
    int _depth = 0;
    std::vector<uint8_t> _pixels;  // the frame read back, bottom row first
    // EGL handles of an off-screen context.
    void* _eglContext = nullptr;
    void* _eglSurface = nullptr;
    int _width = 0;
    int _height = 0;
    unsigned int _serial = 0;

    static GLContext* s_current;
};

}  // namespace mg
