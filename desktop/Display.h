#pragma once

namespace desktop {

// The screen the windows live on: its resolution in pixels per logical inch
// (with a display, read once from the primary monitor's content scale;
// headless, 96) and the height of a window's menu bar.
class Display {
public:
    static int logPixelsX();
    static int logPixelsY();
    static void setLogPixels(int x, int y);
    static int menuBarHeight();
    static void setMenuBarHeight(int height);
    // The primary screen's size in pixels; false without a display.
    static bool screenSize(int& width, int& height);
};

}  // namespace desktop
