#pragma once

namespace desktop {

// The screen the windows live on: its resolution in pixels per logical inch
// and the height of a window's menu bar. Headless default: 96 DPI.
class Display {
public:
    static int logPixelsX();
    static int logPixelsY();
    static void setLogPixels(int x, int y);
    static int menuBarHeight();
    static void setMenuBarHeight(int height);
};

}  // namespace desktop
