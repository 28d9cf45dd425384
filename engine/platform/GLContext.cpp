/*
 * Creates OpenGL contexts on EGL's surfaceless platform, each drawing into its own pbuffer
 * surface, and for a GLFW window copies each presented frame into that window through Xlib. The
 * surfaceless display and its config are set up once by offscreenDisplay and shared by every
 * context. Creation binds the OpenGL API, makes the context and surface, makes the context
 * current, loads the entry points through GLEW and clears framebuffer 0. s_current records which
 * of these contexts is current, and clearSurface and present return early unless their own context
 * is current. makeCurrent also assigns each context's serial and invalidates the engine's state
 * cache.
 */
#include "engine/platform/GLPrototypes.h"  // first: GLEW before any other GL header

#include "engine/platform/GLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLFW/glfw3.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/GLStateCache.h"

// Last: X's names (None, Status, ...) are macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// GLFW's native access on X11 (its header would also need the Xrandr headers).
extern "C" Display* glfwGetX11Display(void);
extern "C" Window glfwGetX11Window(GLFWwindow* window);

namespace mg {

// Set only by makeCurrent, and reset to null by release and resize when they unbind a context.
GLContext* GLContext::s_current = nullptr;

namespace {

// Last serial handed out; makeCurrent pre-increments it, so the first context made current gets 1
// and a serial of 0 means not yet current.
unsigned int g_lastSerial = 0;

// The process's surfaceless EGL display and its config, set up once (loading
// the software renderer is the slow part) and kept for the process.
struct OffscreenDisplay {
    // Stays EGL_NO_DISPLAY when setup failed.
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    // Makes the first attempt final: after a failure, later calls return EGL_NO_DISPLAY without
    // retrying.
    bool tried = false;
};

// The function-local static is initialised once. Every call writes the shared config, which is
// null when setup failed.
EGLDisplay offscreenDisplay(EGLConfig* config) {
    static OffscreenDisplay d;
    if (!d.tried) {
        d.tried = true;
        // Looked up at run time; when the extension function is absent the display stays
        // EGL_NO_DISPLAY, and the failure is logged below.
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        EGLDisplay display =
            getPlatformDisplay ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                               : EGL_NO_DISPLAY;
        EGLint major = 0, minor = 0, count = 0;
        // Asks for pbuffer-capable desktop OpenGL configs with 8-bit RGBA, 24-bit depth and 8-bit
        // stencil; only the first match is taken.
        const EGLint attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                     EGL_RED_SIZE,     8,               EGL_GREEN_SIZE,      8,
                                     EGL_BLUE_SIZE,    8,               EGL_ALPHA_SIZE,      8,
                                     EGL_DEPTH_SIZE,   24,              EGL_STENCIL_SIZE,    8,
                                     EGL_NONE};
        // The display is stored only after both initialisation and config choice succeed, so a
        // returned display comes with a chosen config.
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
            log("GLContext: no surfaceless EGL display (EGL error 0x%x)", eglGetError());
        } else if (!eglChooseConfig(display, attributes, &d.config, 1, &count) || count < 1) {
            log("GLContext: no EGL config with RGBA8, depth 24 and stencil 8 (EGL error 0x%x)", eglGetError());
        } else {
            d.display = display;
        }
    }
    *config = d.config;
    return d.display;
}

// Sizes below 1 become 1: a request of 0x480 yields a 1x480 pbuffer.
EGLSurface createSurface(EGLDisplay display, EGLConfig config, int width, int height) {
    const EGLint attributes[] = {EGL_WIDTH, std::max(width, 1), EGL_HEIGHT, std::max(height, 1), EGL_NONE};
    return eglCreatePbufferSurface(display, config, attributes);
}

// Pairs a GL function's name with the pointer GLEW's macro holds for it; read after glewInit, a
// null pointer marks a function that was not loaded.
#define MG_GL_ENTRY(name) {#name, reinterpret_cast<void*>(name)}

}  // namespace

// Returns null on any failing step. The partly built context is then destroyed by its unique_ptr,
// whose destructor calls release on whatever EGL handles it holds.
std::unique_ptr<GLContext> GLContext::createOffscreen(int width, int height) {
    EGLConfig config = nullptr;
    EGLDisplay display = offscreenDisplay(&config);
    if (display == EGL_NO_DISPLAY) return nullptr;
    // EGL's default API is OpenGL ES; binding selects desktop OpenGL for the context created next.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        log("GLContext: EGL cannot bind OpenGL (EGL error 0x%x)", eglGetError());
        return nullptr;
    }
    std::unique_ptr<GLContext> context(new GLContext());
    // No attributes: the highest version with the compatibility profile.
    context->_eglContext = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
    if (context->_eglContext == EGL_NO_CONTEXT) {
        log("GLContext: EGL cannot create an OpenGL context (EGL error 0x%x)", eglGetError());
        return nullptr;
    }
    context->_eglSurface = createSurface(display, config, width, height);
    if (context->_eglSurface == EGL_NO_SURFACE) {
        log("GLContext: EGL cannot create a %dx%d surface (EGL error 0x%x)", width, height, eglGetError());
        return nullptr;
    }
    // Stores the same clamped sizes createSurface used, so getWidth and getHeight match the
    // pbuffer.
    context->_width = std::max(width, 1);
    context->_height = std::max(height, 1);
    context->makeCurrent();
    // makeCurrent only logs when eglMakeCurrent fails and leaves s_current unchanged, hence the
    // check. loadEntryPoints releases the context itself before returning false.
    if (s_current != context.get() || !context->loadEntryPoints()) return nullptr;
    // The new surface starts with colour cleared to 0,0,0,0 and depth and stencil cleared.
    context->clearSurface();
    return context;
}

// Succeeds only if the GLFW window maps to an X window that XGetWindowAttributes can query. A null
// window, no X display or a failed query returns null without logging. The visual and depth kept
// here are what copyToWindow builds its XImage with.
std::unique_ptr<GLContext> GLContext::createForWindow(GLFWwindow* window, int width, int height) {
    Display* display = window ? glfwGetX11Display() : nullptr;
    const Window shown = display ? glfwGetX11Window(window) : 0;
    XWindowAttributes attributes;
    if (!shown || !XGetWindowAttributes(display, shown, &attributes)) return nullptr;
    // The frames are drawn into the context's own pbuffer of this size, never into the window
    // itself.
    std::unique_ptr<GLContext> context = createOffscreen(width, height);
    if (!context) return nullptr;
    context->_window = window;
    context->_visual = attributes.visual;
    context->_depth = attributes.depth;
    // A GC with default values (empty value mask), used by XPutImage and freed in release.
    context->_gc = XCreateGC(display, shown, 0, nullptr);
    return context;
}

GLContext::~GLContext() { release(); }

// Unbinds the context if it is current, then destroys its surface and context on the shared
// display. XDestroyImage also frees the pixel buffer copyToWindow allocated for the image. Every
// handle is nulled, so a second call, such as the destructor's after a failed load, does nothing.
void GLContext::release() {
    if (s_current == this) {
        EGLConfig config = nullptr;
        eglMakeCurrent(offscreenDisplay(&config), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        s_current = nullptr;
    }
    // offscreenDisplay is the only display any context here is created on, so it is the one to
    // destroy on.
    if (_eglContext || _eglSurface) {
        EGLConfig config = nullptr;
        EGLDisplay display = offscreenDisplay(&config);
        if (_eglSurface) eglDestroySurface(display, _eglSurface);
        if (_eglContext) eglDestroyContext(display, _eglContext);
        _eglSurface = _eglContext = nullptr;
    }
    // The window's resources are the process's own: freeing them asks nothing of the window.
    if (_image) XDestroyImage(static_cast<XImage*>(_image));
    if (_gc) XFreeGC(glfwGetX11Display(), static_cast<GC>(_gc));
    _image = _gc = nullptr;
}

// Loads the entry points through GLEW for the context current now, then checks that every listed
// function got a pointer. On any failure it logs, releases the context and returns false.
bool GLContext::loadEntryPoints() {
    // Makes GLEW query every function pointer, not only those of extensions the driver advertises.
    glewExperimental = GL_TRUE;
    const GLenum status = glewInit();
    // GLEW is built for GLX: under an EGL context it loads every entry point,
    // then fails to find a GLX display.
    const bool loaded = status == GLEW_OK || (status == GLEW_ERROR_NO_GLX_DISPLAY && _eglContext &&
                                              eglGetCurrentContext() == _eglContext);
    // GLEW's GLX-display error is accepted only when this context is EGL's current one, the
    // context the pointers were just loaded for.
    if (!loaded) {
        log("GLContext: cannot load the GL entry points (%s)",
            reinterpret_cast<const char*>(glewGetErrorString(status)));
        release();
        return false;
    }
    // The OpenGL ES 2.0 functions beyond OpenGL 1.1, which the engine and the
    // scripts' gl table call.
    static const struct {
        const char* name;
        void* function;
    } entries[] = {
        MG_GL_ENTRY(glActiveTexture), MG_GL_ENTRY(glAttachShader), MG_GL_ENTRY(glBindAttribLocation),
        MG_GL_ENTRY(glBindBuffer), MG_GL_ENTRY(glBindFramebuffer), MG_GL_ENTRY(glBindRenderbuffer),
        MG_GL_ENTRY(glBlendColor), MG_GL_ENTRY(glBlendEquation), MG_GL_ENTRY(glBlendEquationSeparate),
        MG_GL_ENTRY(glBlendFuncSeparate), MG_GL_ENTRY(glBufferData), MG_GL_ENTRY(glBufferSubData),
        MG_GL_ENTRY(glCheckFramebufferStatus), MG_GL_ENTRY(glClearDepthf), MG_GL_ENTRY(glCompileShader),
        MG_GL_ENTRY(glCompressedTexImage2D), MG_GL_ENTRY(glCompressedTexSubImage2D), MG_GL_ENTRY(glCreateProgram),
        MG_GL_ENTRY(glCreateShader), MG_GL_ENTRY(glDeleteBuffers), MG_GL_ENTRY(glDeleteFramebuffers),
        MG_GL_ENTRY(glDeleteProgram), MG_GL_ENTRY(glDeleteRenderbuffers), MG_GL_ENTRY(glDeleteShader),
        MG_GL_ENTRY(glDepthRangef), MG_GL_ENTRY(glDetachShader), MG_GL_ENTRY(glDisableVertexAttribArray),
        MG_GL_ENTRY(glEnableVertexAttribArray), MG_GL_ENTRY(glFramebufferRenderbuffer),
        MG_GL_ENTRY(glFramebufferTexture2D), MG_GL_ENTRY(glGenBuffers), MG_GL_ENTRY(glGenFramebuffers),
        MG_GL_ENTRY(glGenRenderbuffers), MG_GL_ENTRY(glGenerateMipmap), MG_GL_ENTRY(glGetActiveAttrib),
        MG_GL_ENTRY(glGetActiveUniform), MG_GL_ENTRY(glGetAttachedShaders), MG_GL_ENTRY(glGetAttribLocation),
        MG_GL_ENTRY(glGetProgramInfoLog), MG_GL_ENTRY(glGetProgramiv), MG_GL_ENTRY(glGetShaderInfoLog),
        MG_GL_ENTRY(glGetShaderSource), MG_GL_ENTRY(glGetShaderiv), MG_GL_ENTRY(glGetUniformLocation),
        MG_GL_ENTRY(glGetUniformfv), MG_GL_ENTRY(glGetUniformiv), MG_GL_ENTRY(glGetVertexAttribiv),
        MG_GL_ENTRY(glIsBuffer), MG_GL_ENTRY(glIsFramebuffer), MG_GL_ENTRY(glIsProgram),
        MG_GL_ENTRY(glIsRenderbuffer), MG_GL_ENTRY(glIsShader), MG_GL_ENTRY(glLinkProgram),
        MG_GL_ENTRY(glReleaseShaderCompiler), MG_GL_ENTRY(glRenderbufferStorage), MG_GL_ENTRY(glSampleCoverage),
        MG_GL_ENTRY(glShaderSource), MG_GL_ENTRY(glStencilFuncSeparate), MG_GL_ENTRY(glStencilMaskSeparate),
        MG_GL_ENTRY(glStencilOpSeparate), MG_GL_ENTRY(glUniform1f), MG_GL_ENTRY(glUniform1fv),
        MG_GL_ENTRY(glUniform1i), MG_GL_ENTRY(glUniform1iv), MG_GL_ENTRY(glUniform2f), MG_GL_ENTRY(glUniform2fv),
        MG_GL_ENTRY(glUniform2i), MG_GL_ENTRY(glUniform2iv), MG_GL_ENTRY(glUniform3f), MG_GL_ENTRY(glUniform3fv),
        MG_GL_ENTRY(glUniform3i), MG_GL_ENTRY(glUniform3iv), MG_GL_ENTRY(glUniform4f), MG_GL_ENTRY(glUniform4fv),
        MG_GL_ENTRY(glUniform4i), MG_GL_ENTRY(glUniform4iv), MG_GL_ENTRY(glUniformMatrix2fv),
        MG_GL_ENTRY(glUniformMatrix3fv), MG_GL_ENTRY(glUniformMatrix4fv), MG_GL_ENTRY(glUseProgram),
        MG_GL_ENTRY(glValidateProgram), MG_GL_ENTRY(glVertexAttrib1f), MG_GL_ENTRY(glVertexAttrib1fv),
        MG_GL_ENTRY(glVertexAttrib2f), MG_GL_ENTRY(glVertexAttrib2fv), MG_GL_ENTRY(glVertexAttrib3f),
        MG_GL_ENTRY(glVertexAttrib3fv), MG_GL_ENTRY(glVertexAttrib4f), MG_GL_ENTRY(glVertexAttrib4fv),
        MG_GL_ENTRY(glVertexAttribPointer),
    };
    // Stops at the first null pointer; a single missing function fails the whole context.
    for (const auto& entry : entries) {
        if (entry.function) continue;
        log("GLContext: the GL entry point %s is missing", entry.name);
        release();
        return false;
    }
    return true;
}

// Returns at once when already current, so the state cache is kept. On an EGL failure it logs and
// leaves s_current and the serial unchanged.
void GLContext::makeCurrent() {
    if (s_current == this) return;
    EGLConfig config = nullptr;
    if (!eglMakeCurrent(offscreenDisplay(&config), _eglSurface, _eglSurface, _eglContext)) {
        log("GLContext: EGL cannot make the context current (EGL error 0x%x)", eglGetError());
        return;
    }
    s_current = this;
    // Assigned on the first successful make-current and then kept; for example, the third context
    // to become current in the process gets 3.
    if (!_serial) _serial = ++g_lastSerial;
    // What the engine's state cache remembers belongs to the context that was current.
    GL::invalidateStateCache();
}

int GLContext::getWidth() const { return _width; }

int GLContext::getHeight() const { return _height; }

// Replaces the pbuffer with one of the new clamped size, clears it, and leaves current whichever
// context was current before. The new surface is made first, so a failure keeps the old surface
// and size.
void GLContext::resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Compared after clamping: resize(0, 0) on a 1x1 context changes nothing.
    if (width == _width && height == _height) return;
    EGLConfig config = nullptr;
    EGLDisplay display = offscreenDisplay(&config);
    EGLSurface surface = createSurface(display, config, width, height);
    if (surface == EGL_NO_SURFACE) {
        log("GLContext: EGL cannot create a %dx%d surface (EGL error 0x%x)", width, height, eglGetError());
        return;
    }
    // Rebinds to the new surface before the old one is destroyed, so the current context is never
    // left on a destroyed surface.
    if (s_current == this) eglMakeCurrent(display, surface, surface, _eglContext);
    eglDestroySurface(display, _eglSurface);
    _eglSurface = surface;
    _width = width;
    _height = height;
    // If this context was already current, the makeCurrent below returns early and the cache is
    // kept. Otherwise it binds this context just long enough to clear the new surface.
    GLContext* previous = s_current;
    makeCurrent();
    clearSurface();
    // A different previous context is made current again. If none was current, everything is
    // unbound, so resize leaves no context current.
    if (previous && previous != this) {
        previous->makeCurrent();
    } else if (!previous && s_current == this) {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        s_current = nullptr;
    }
}

// Saves the framebuffer binding, clear colour, write masks and scissor enable, and forces them so
// the clear reaches every pixel of framebuffer 0. After the clear they are restored in reverse
// order, so the engine's GL state is left as it found it.
void GLContext::clearSurface() {
    if (s_current != this) return;
    // Framebuffer 0 whole, whatever the engine's state; that state is put back.
    GLint framebuffer = 0;
    GLfloat colour[4] = {0, 0, 0, 0};
    GLboolean colourMask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE}, depthMask = GL_TRUE;
    GLint stencilMask = ~0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
    glGetBooleanv(GL_COLOR_WRITEMASK, colourMask);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    glGetIntegerv(GL_STENCIL_WRITEMASK, &stencilMask);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(~0u);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glClearColor(colour[0], colour[1], colour[2], colour[3]);
    glStencilMask(static_cast<GLuint>(stencilMask));
    glDepthMask(depthMask);
    glColorMask(colourMask[0], colourMask[1], colourMask[2], colourMask[3]);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
}

// Off-screen, glFinish waits until the frame's commands complete; in a window, copyToWindow's
// read-back waits for the drawing itself.
void GLContext::present() {
    if (s_current != this) return;
    if (_window)
        copyToWindow();
    else
        glFinish();
}

namespace {

// A channel of 8 bits placed in a pixel of the mask.
unsigned long channelIn(unsigned long mask, unsigned value) {
    // A zero mask returns 0, since the loops below would not end for it. shift is the mask's
    // lowest set bit and bits the run of set bits above it; the 8-bit value is shifted to that
    // width, then into place. For example, 0xF800 gives shift 11 and bits 5, so 200 becomes 200 >>
    // 3 = 25, then 25 << 11 = 0xC800; a 10-bit mask widens 200 to 800.
    if (!mask) return 0;
    int shift = 0, bits = 0;
    while (!(mask >> shift & 1)) ++shift;
    while (mask >> (shift + bits) & 1) ++bits;
    const unsigned long scaled = bits >= 8 ? static_cast<unsigned long>(value) << (bits - 8) : value >> (8 - bits);
    return scaled << shift & mask;
}

// Reads the first byte in memory of the 16-bit value 1: it is 1 on a little-endian host and 0 on a
// big-endian one.
bool littleEndian() {
    const uint16_t one = 1;
    unsigned char first = 0;
    std::memcpy(&first, &one, 1);
    return first == 1;
}

}  // namespace

// Keeps an XImage of the framebuffer's size and reads framebuffer 0 back as BGRA, bottom row
// first. The rows are written into the image top first, then the image is put at the window's top
// left. Relies on this context being current, which present ensures.
void GLContext::copyToWindow() {
    Display* display = glfwGetX11Display();
    auto* image = static_cast<XImage*>(_image);
    // A failed allocation or XCreateImage leaves _image null and skips this frame; the next
    // present tries again.
    if (!image || image->width != _width || image->height != _height) {
        if (image) XDestroyImage(image);
        _image = image = nullptr;
        auto* data = static_cast<char*>(std::malloc(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4));
        if (!data) return;
        // The buffer becomes the image's data and is freed with it by XDestroyImage; only when
        // XCreateImage fails is it freed here.
        image = XCreateImage(display, static_cast<Visual*>(_visual), static_cast<unsigned>(_depth), ZPixmap, 0, data,
                             static_cast<unsigned>(_width), static_cast<unsigned>(_height), 32, 0);
        if (!image) {
            std::free(data);
            return;
        }
        _image = image;
    }
    // Rows are width x 4 bytes, so a pack alignment of 4 adds no padding; for example, a width of
    // 640 gives 2560-byte rows and 640 x 480 x 4 bytes in all.
    const size_t rowBytes = static_cast<size_t>(_width) * 4;
    _pixels.resize(rowBytes * static_cast<size_t>(_height));
    // The framebuffer binding and pack alignment are saved and restored around the read, so the
    // engine's state is untouched.
    GLint framebuffer = 0, alignment = 4;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    // Always reads framebuffer 0, the pbuffer, even when the engine left another framebuffer
    // bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, _width, _height, GL_BGRA, GL_UNSIGNED_BYTE, _pixels.data());
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));

    // The window's rows go down, GL's up.
    const bool sameLayout = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 &&
                            image->green_mask == 0xFF00 && image->blue_mask == 0xFF &&
                            (image->byte_order == LSBFirst) == littleEndian();
    // Image row y takes GL row height - 1 - y; for a height of 480, image row 0 comes from the
    // last row read. Whole rows are copied only when the image has 32-bit pixels, red, green and
    // blue masks of 0xFF0000, 0xFF00 and 0xFF, and the host's byte order. Otherwise each pixel is
    // rebuilt through channelIn and XPutPixel, and alpha is dropped.
    for (int y = 0; y < _height; ++y) {
        const uint8_t* row = _pixels.data() + static_cast<size_t>(_height - 1 - y) * rowBytes;
        if (sameLayout) {
            // Rows are placed by the image's own bytes_per_line, which can exceed rowBytes.
            std::memcpy(image->data + static_cast<size_t>(y) * static_cast<size_t>(image->bytes_per_line), row,
                        rowBytes);
            continue;
        }
        for (int x = 0; x < _width; ++x) {
            const uint8_t* bgra = row + static_cast<size_t>(x) * 4;
            XPutPixel(image, x, y,
                      channelIn(image->red_mask, bgra[2]) | channelIn(image->green_mask, bgra[1]) |
                          channelIn(image->blue_mask, bgra[0]));
        }
    }
    // The window is looked up again through GLFW at each copy.
    XPutImage(display, glfwGetX11Window(_window), static_cast<GC>(_gc), image, 0, 0, 0, 0,
              static_cast<unsigned>(_width), static_cast<unsigned>(_height));
    // Shown before the frame ends; the errors of a window gone come back now.
    XSync(display, False);
}

}  // namespace mg
