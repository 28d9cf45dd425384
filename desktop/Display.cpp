#include "desktop/Display.h"

namespace desktop {
namespace {
int g_dpiX = 96;
int g_dpiY = 96;
int g_menuBarHeight = 20;
}  // namespace

int Display::logPixelsX() { return g_dpiX; }
int Display::logPixelsY() { return g_dpiY; }

void Display::setLogPixels(int x, int y) {
    g_dpiX = x;
    g_dpiY = y;
}

int Display::menuBarHeight() { return g_menuBarHeight; }
void Display::setMenuBarHeight(int height) { g_menuBarHeight = height; }

}  // namespace desktop
