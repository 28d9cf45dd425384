#pragma once
#include <memory>

struct GLFWwindow;

namespace mg {

// An OpenGL context (never a core profile) and its framebuffer 0, which
// frames are drawn into: either the context of a window, whose frames are
// shown by swapping, or a context of its own on EGL's surfaceless platform
// with an off-screen surface (RGBA8, depth 24, stencil 8), for running
// without a display. Making one loads the GL entry points and leaves it
// current. Main thread only.
class GLContext {
public:
    // Null (and logged) when EGL cannot give one.
    static std::unique_ptr<GLContext> createOffscreen(int width, int height);
    // The context of a window GLFW made; null when its entry points cannot be loaded.
    static std::unique_ptr<GLContext> createForWindow(GLFWwindow* window);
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
    // Off-screen: a new surface of that size (its pixels start cleared). A
    // window's framebuffer follows the window.
    void resize(int width, int height);
    // Ends the frame: a window swaps its buffers, an off-screen context
    // finishes its drawing.
    void present();

    // A number of its own per context made in the process: what the engine
    // keeps in a context (programs, buffers) is checked against it.
    unsigned int getSerial() const { return _serial; }

private:
    GLContext() = default;
    bool loadEntryPoints();
    void release();

    GLFWwindow* _window = nullptr;
    // EGL handles of an off-screen context.
    void* _eglContext = nullptr;
    void* _eglSurface = nullptr;
    int _width = 0;
    int _height = 0;
    unsigned int _serial = 0;

    static GLContext* s_current;
};

}  // namespace mg
