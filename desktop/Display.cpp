/*
 * Keeps the screen's settings in file-level variables that the static Display methods read and
 * set. The resolution is read lazily on the first logPixelsX or logPixelsY call and then cached.
 * setLogPixels marks it known, so a later first read cannot overwrite the values it set. The menu
 * bar height is stored at scale 1 and multiplied by the current screen scale on each read.
 */
#include "desktop/Display.h"

#include <GLFW/glfw3.h>

#include <cmath>
#include <cstdlib>

namespace desktop {
namespace {
const int kHeadlessDpi = 96;
int g_dpiX = kHeadlessDpi;
int g_dpiY = kHeadlessDpi;
bool g_dpiKnown = false;
int g_menuBarHeight = 20;
float g_screenScale = 1;

// Turns a content scale into dots per inch; for example, 1.25 gives lround(120) = 120. Scales
// outside (0, 64) give 96.
int dpiOfScale(float scale) {
    return scale > 0 && scale < 64 ? static_cast<int>(std::lround(kHeadlessDpi * scale)) : kHeadlessDpi;
}

// With a display, the primary monitor's content scale times 96; headless, 96.
void readDisplayDpi() {
    if (g_dpiKnown) return;
    // The flag is set before the read, so a headless run or a failed read is never retried and
    // keeps 96.
    g_dpiKnown = true;
    const char* display = std::getenv("DISPLAY");
    // With DISPLAY unset or empty, GLFW is not initialised at all.
    if (!display || !*display || !glfwInit()) return;
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    if (!monitor) return;
    float scaleX = 1, scaleY = 1;
    glfwGetMonitorContentScale(monitor, &scaleX, &scaleY);
    g_dpiX = dpiOfScale(scaleX);
    g_dpiY = dpiOfScale(scaleY);
}
}  // namespace

int Display::logPixelsX() {
    readDisplayDpi();
    return g_dpiX;
}

int Display::logPixelsY() {
    readDisplayDpi();
    return g_dpiY;
}

void Display::setLogPixels(int x, int y) {
    g_dpiKnown = true;
    g_dpiX = x;
    g_dpiY = y;
}

float Display::screenScale() { return g_screenScale; }
void Display::setScreenScale(float scale) { g_screenScale = scale > 0 && scale <= 8 ? scale : 1; }

// For example, a height of 20 at scale 1.5 gives 30.
int Display::menuBarHeight() { return static_cast<int>(std::lround(g_menuBarHeight * g_screenScale)); }
void Display::setMenuBarHeight(int height) { g_menuBarHeight = height; }

bool Display::screenSize(int& width, int& height) {
    const char* display = std::getenv("DISPLAY");
    // Unlike the resolution, the size is read again on each call.
    if (!display || !*display || !glfwInit()) return false;
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    if (!mode) return false;
    width = mode->width;
    height = mode->height;
    return true;
}

}  // namespace desktop
