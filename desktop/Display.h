#pragma once

namespace desktop {

// The screen the windows live on: its resolution in pixels per logical inch
// (with a display, read once from the primary monitor's content scale;
// headless, 96), the scale the windows' menus, dialogs and fields are drawn
// at (1 until the program sets the one it derives from the resolution), and
// the height of a window's menu bar at that scale.
class Display {
public:
    static int logPixelsX();
    static int logPixelsY();
    static void setLogPixels(int x, int y);
    static float screenScale();
    // Scales outside (0, 8] are taken as 1.
    static void setScreenScale(float scale);
    static int menuBarHeight();
    // The height at scale 1.
    static void setMenuBarHeight(int height);
    // The primary screen's size in pixels; false without a display.
    static bool screenSize(int& width, int& height);
};

}  // namespace desktop
