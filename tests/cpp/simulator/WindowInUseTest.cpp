// The simulator's real window driven as a user would, under the virtual
// display of the test "simulator/window": clicks, keys and typing reach the
// game's listeners, the menu bar's entries reach their commands, dialogs
// answer what the user did, and a dropped file reaches the drop listener.
#include "engine/platform/GLPrototypes.h"  // first: GLEW before GLFW's GL header

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "tests/cpp/support/SimulatorProcess.h"
#include "tests/cpp/support/TempDir.h"
#include "desktop/Control.h"
#include "desktop/Dialogs.h"
#include "desktop/Display.h"
#include "desktop/Process.h"
#include "desktop/Window.h"
#include "desktop/WindowPresenter.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventKeyboard.h"
#include "engine/view/GLViewImpl.h"
#include "simulator/app/SimulatorWin.h"
#include "desktop/Menu.h"
#include "simulator/player/PlayerEditBoxServiceWin.h"
#include "simulator/player/PlayerFileDialogServiceWin.h"
#include "simulator/player/PlayerMessageBoxServiceWin.h"

namespace {

using simtest::Clock;
using simtest::run;
using simtest::SimulatorProcess;
using simtest::waitUntil;

// A pixel of the screen, as 0xRRGGBB.
unsigned long screenPixel(int x, int y) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    unsigned long pixel = 0;
    if (XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap)) {
        pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return pixel;
}

// The window as the screen shows it, 0xRRGGBB a pixel.
class WindowImage {
public:
    explicit WindowImage(const std::string& id) {
        std::istringstream lines(run("xdotool getwindowgeometry --shell " + id));
        std::map<std::string, int> values;
        for (std::string line; std::getline(lines, line);) {
            const size_t eq = line.find('=');
            if (eq != std::string::npos) values[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
        }
        Display* display = XOpenDisplay(nullptr);
        if (!display) return;
        if (XImage* image = XGetImage(display, DefaultRootWindow(display), values["X"], values["Y"],
                                      static_cast<unsigned>(std::max(values["WIDTH"], 1)),
                                      static_cast<unsigned>(std::max(values["HEIGHT"], 1)), AllPlanes, ZPixmap)) {
            _width = values["WIDTH"];
            _height = values["HEIGHT"];
            for (int y = 0; y < _height; ++y)
                for (int x = 0; x < _width; ++x) _pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
            XDestroyImage(image);
        }
        XCloseDisplay(display);
    }
    int width() const { return _width; }
    int height() const { return _height; }
    unsigned long at(int x, int y) const {
        return x >= 0 && y >= 0 && x < _width && y < _height ? _pixels[static_cast<size_t>(y * _width + x)] : 0;
    }
    // The runs of rows of column x in the colour: (first row, count) each.
    std::vector<std::pair<int, int>> rowsOf(int x, unsigned long colour) const {
        std::vector<std::pair<int, int>> runs;
        for (int y = 0; y < _height; ++y) {
            if (at(x, y) != colour) continue;
            if (!runs.empty() && runs.back().first + runs.back().second == y)
                ++runs.back().second;
            else
                runs.emplace_back(y, 1);
        }
        return runs;
    }
    // The rows from top, of the given count, as they are.
    std::vector<unsigned long> rows(int top, int count) const {
        const size_t from = static_cast<size_t>(std::max(top, 0) * _width);
        const size_t to = static_cast<size_t>(std::min(top + count, _height) * _width);
        return from < to ? std::vector<unsigned long>(_pixels.begin() + from, _pixels.begin() + to)
                         : std::vector<unsigned long>();
    }

private:
    int _width = 0;
    int _height = 0;
    std::vector<unsigned long> _pixels;
};

// The light UI's colours: the menu bar, a text field, a dialog's title bar.
const unsigned long kBarColour = 0xDBDBDB, kFieldColour = 0xFFFFFF, kTitleColour = 0xD1D1D1;

// Sets the display's Xft.dpi for the simulators started meanwhile; the
// resources it had come back after.
class DisplayDpi {
public:
    explicit DisplayDpi(int dpi) : _saved(run("xrdb -query")) {
        run("echo 'Xft.dpi: " + std::to_string(dpi) + "' | xrdb -nocpp -merge");
    }
    ~DisplayDpi() {
        TempDir saved;
        run("xrdb -nocpp -load " + saved.write("resources", _saved));
    }

private:
    std::string _saved;
};

// The bounds of the pixels that `takes` within the rectangle: left, top, width, height.
std::vector<int> boundsOf(const WindowImage& image, int left, int top, int width, int height,
                          bool (*takes)(unsigned long pixel)) {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            if (takes(image.at(x, y))) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    return x1 < 0 ? std::vector<int>{} : std::vector<int>{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The bounds of the pixels darker than grey within the rectangle.
std::vector<int> inkBounds(const WindowImage& image, int left, int top, int width, int height) {
    return boundsOf(image, left, top, width, height, [](unsigned long p) {
        return (p >> 16 & 0xFF) < 0x50 && (p >> 8 & 0xFF) < 0x50 && (p & 0xFF) < 0x50;
    });
}

// A project that prints what its listeners hear, one "mark" line each.
const char kListeningGame[] = R"(
local director = mg.Director:getInstance()
local view = director:getOpenGLView()
view:setDesignResolutionSize(240, 160, 2)  -- shown whole: 2 frame pixels a point
local scene = mg.Scene:create()
local dispatcher = director:getEventDispatcher()
local function mark(...) print("mark " .. table.concat({...}, " ")) end
local function at(p) return string.format("%.0f %.0f", p.x, p.y) end

local touch = mg.EventListenerTouchOneByOne:create()
touch:registerScriptHandler(function(t) mark("began", t:getId(), at(t:getLocation())) return true end, 40)
touch:registerScriptHandler(function(t) mark("moved", at(t:getLocation())) end, 41)
touch:registerScriptHandler(function(t) mark("ended", at(t:getLocation())) end, 42)
touch:registerScriptHandler(function(t) mark("cancelled") end, 43)
dispatcher:addEventListenerWithFixedPriority(touch, 1)

local mouse = mg.EventListenerMouse:create()
mouse:registerScriptHandler(function(e) mark("down", e:getMouseButton(), at(e:getLocation())) end, 48)
mouse:registerScriptHandler(function(e) mark("up", e:getMouseButton(), at(e:getLocation())) end, 49)
mouse:registerScriptHandler(function(e) mark("scroll", e:getScrollX(), e:getScrollY()) end, 51)
dispatcher:addEventListenerWithFixedPriority(mouse, 1)

local keys = mg.EventListenerKeyboard:create()
keys:registerScriptHandler(function(code) mark("pressed", code) end, 38)
keys:registerScriptHandler(function(code) mark("released", code) end, 39)
dispatcher:addEventListenerWithFixedPriority(keys, 1)

local field = mgui.TextField:create()
scene:addChild(field)
field:addEventListener(function(sender) mark("text", "[" .. sender:getString() .. "]") end)
field:attachWithIME()

dispatcher:addEventListenerWithFixedPriority(mg.EventListenerCustom:create("APP.EVENT", function(e)
    mark("menu", e:getEventName())
end), 1)
dispatcher:addEventListenerWithFixedPriority(mg.EventListenerCustom:create("APP.EVENT.DROP", function(e)
    mark("drop", e:getEventName())
end), 1)

local size = view:getFrameSize()
if size.width ~= 480 then
    mark("relaunched", size.width, size.height)
    director:endToLua()
    return
end
director:runWithScene(scene)
director:getScheduler():scheduleScriptFunc(function()
    mark("ready", view:getFrameZoomFactor())
end, 0, false)
)";

const char kListeningConfig[] = R"({"init_cfg": {"name": "input", "width": 480, "height": 320, "isLandscape": true}})";

class WindowInUse : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display) << "needs a display";
        _project.write("config.json", kListeningConfig);
        _project.write("src/main.lua", kListeningGame);
    }

    // Starts the game and waits until its window shows frames with the menu bar.
    void start(const std::vector<std::string>& args = {}) {
        _sim.reset(new SimulatorProcess(_project.path(), args));
        ASSERT_TRUE(_sim->started());
        const std::string ready = _sim->waitForLine("[LUA-print] mark ready ");
        ASSERT_FALSE(ready.empty()) << _sim->log();
        _zoom = std::stof(ready.substr(ready.rfind(' ') + 1));
        ASSERT_FALSE(_sim->window().empty());
        auto geometry = _sim->geometry();
        _left = geometry["X"];
        _top = geometry["Y"];
        // The game keeps its frame times the zoom; the menu bar sits above it.
        _gameTop = geometry["HEIGHT"] - static_cast<int>(320 * _zoom);
        ASSERT_GT(_gameTop, 0) << "no room for the menu bar";
        // As wide as the game, or as its menus when they need more.
        if (_zoom >= 1)
            EXPECT_EQ(geometry["WIDTH"], static_cast<int>(480 * _zoom));
        else
            EXPECT_GE(geometry["WIDTH"], static_cast<int>(480 * _zoom));
        run("xdotool windowfocus --sync " + _sim->window());
    }

    // A point of the game area in frame pixels, in the window.
    std::string windowPoint(int x, int y) const {
        return std::to_string(static_cast<int>(x * _zoom)) + " " + std::to_string(_gameTop + static_cast<int>(y * _zoom));
    }
    // Waits for the mark and answers whether it came.
    bool marked(const std::string& text) { return !_sim->waitForLine("[LUA-print] mark " + text).empty(); }
    std::string marks() const {
        std::string out;
        std::istringstream lines(_sim->log());
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("[LUA-print] mark ", 0) == 0 && line.find(" ready ") == std::string::npos)
                out += line.substr(17) + "\n";
        return out;
    }

    TempDir _project;
    std::unique_ptr<SimulatorProcess> _sim;
    float _zoom = 1;
    int _left = 0;
    int _top = 0;
    int _gameTop = 0;
};

int code(mg::EventKeyboard::KeyCode key) { return static_cast<int>(key); }

TEST_F(WindowInUse, ClicksKeysAndTypingReachTheGame) {
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string w = " --window " + _sim->window() + " ";
    // Left button: touch 0 and mouse button 0, in design points with y up
    // (frame (100, 80) is design (50, 40) from the top, 120 from the bottom).
    run("xdotool mousemove" + w + windowPoint(100, 80) + " mousedown 1");
    ASSERT_TRUE(marked("down 0 50 120")) << marks();
    run("xdotool mousemove" + w + windowPoint(200, 160) + " mouseup 1");
    ASSERT_TRUE(marked("up 0 100 80")) << marks();
    // The right button (1 to the engine) is a mouse event only.
    run("xdotool mousemove" + w + windowPoint(40, 40) + " click 3");
    ASSERT_TRUE(marked("up 1 20 140")) << marks();
    // A click in the menu bar is not the game's; one that follows the pointer
    // out of the bar at once, before the bar is drawn again, is.
    run("xdotool mousemove" + w + "400 " + std::to_string(_gameTop / 2) + " click 1 sleep 0.3 mousemove" + w +
        windowPoint(20, 20) + " click 2");
    ASSERT_TRUE(marked("up 2 10 150")) << marks();
    std::string got = marks();
    EXPECT_NE(got.find("began 0 50 120\ndown 0 50 120\nmoved 100 80\n"), std::string::npos) << got;
    EXPECT_NE(got.find("ended 100 80\nup 0 100 80\ndown 1 20 140\nup 1 20 140\ndown 2 10 150\nup 2 10 150\n"),
              std::string::npos)
        << "the right button touched, or the menu bar's click reached the game: " << got;

    // Keys with the engine's codes; typed text goes to the attached field.
    run("xdotool key a 5 Left F2 Escape shift+b BackSpace");
    ASSERT_TRUE(marked("text [a5]")) << marks();
    ASSERT_TRUE(marked("released " + std::to_string(code(mg::EventKeyboard::KeyCode::KEY_BACKSPACE)))) << marks();
    got = marks();
    using K = mg::EventKeyboard::KeyCode;
    for (K key : {K::KEY_A, K::KEY_5, K::KEY_LEFT_ARROW, K::KEY_F2, K::KEY_ESCAPE, K::KEY_SHIFT, K::KEY_B})
        for (const char* phase : {"pressed ", "released "})
            EXPECT_NE(got.find(phase + std::to_string(code(key)) + "\n"), std::string::npos) << phase << code(key);
    // The field's events: attached, then each change (Shift gives a capital, BackSpace deletes).
    std::string texts;
    std::istringstream lines(got);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("text ", 0) == 0) texts += line + "\n";
    EXPECT_EQ(texts, "text []\ntext [a]\ntext [a5]\ntext [a5B]\ntext [a5]\n");
}

TEST_F(WindowInUse, MenuBarEntriesReachTheirCommands) {
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string w = " --window " + _sim->window() + " ";
    // The View menu opens below the bar; its second entry is the preset "iPhone 4 (640x960)".
    const int entryX = 100, entryY = 51;
    const unsigned long before = screenPixel(_left + entryX, _top + entryY);
    run("xdotool mousemove" + w + "50 10 click 1");
    ASSERT_TRUE(waitUntil([&] { return screenPixel(_left + entryX, _top + entryY) != before; }))
        << "the View menu did not open";
    run("xdotool mousemove" + w + std::to_string(entryX) + " " + std::to_string(entryY) + " click 1");
    // The script's listener hears the pick; the landscape frame is relaunched as 960 x 640.
    ASSERT_TRUE(marked("menu APP.EVENT")) << marks();
    const std::string relaunch = _sim->waitForLine("SimulatorWin::openNewPlayerWithProjectConfig(): ");
    EXPECT_NE(relaunch.find(" -resolution 960x640"), std::string::npos) << relaunch;
    EXPECT_TRUE(marked("relaunched 960 640")) << _sim->log();
    EXPECT_TRUE(_sim->ended());
}

// A second window on the display, to take the focus from the game's.
class OtherWindow {
public:
    OtherWindow() {
        _display = XOpenDisplay(nullptr);
        if (!_display) return;
        _window = XCreateSimpleWindow(_display, DefaultRootWindow(_display), 900, 700, 60, 60, 0, 0, 0);
        XMapWindow(_display, _window);
        XSync(_display, False);
    }
    ~OtherWindow() {
        if (!_display) return;
        XDestroyWindow(_display, _window);
        XCloseDisplay(_display);
    }
    std::string id() const { return std::to_string(_window); }

private:
    Display* _display = nullptr;
    Window _window = 0;
};

// While a menu is open it has the keyboard and the mouse: the game hears no
// key, typing or click meant for it (a key held from before is released in
// the game); Escape closes it, a click outside closes it and touches
// nothing, and arrows and Return move in it and pick.
TEST_F(WindowInUse, OpenMenuHasTheKeyboardAndTheMouse) {
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string w = " --window " + _sim->window() + " ";
    const std::string viewTitle = "50 " + std::to_string(_gameTop / 2);
    // The View menu covers the game's point (100, 40), black while it is closed.
    const auto menuOpen = [&](bool open) {
        return waitUntil([&] { return (screenPixel(_left + 100, _top + _gameTop + 40) != 0) == open; });
    };
    const std::string a = std::to_string(code(mg::EventKeyboard::KeyCode::KEY_A));
    run("xdotool keydown a");
    ASSERT_TRUE(marked("pressed " + a)) << marks();
    run("xdotool mousemove" + w + viewTitle + " click 1");
    ASSERT_TRUE(menuOpen(true)) << "the View menu did not open";
    run("xdotool keyup a key b F2 Down Up");
    run("xdotool type xy");
    run("xdotool key Escape");
    ASSERT_TRUE(menuOpen(false)) << "Escape did not close the menu";
    // A click where the menu was is the game's again.
    run("xdotool mousemove" + w + windowPoint(100, 40) + " click 1");
    ASSERT_TRUE(marked("up 0 50 140")) << marks();
    // A click outside an open menu only closes it.
    run("xdotool mousemove" + w + viewTitle + " click 1");
    ASSERT_TRUE(menuOpen(true));
    run("xdotool mousemove" + w + windowPoint(400, 200) + " click 1");
    ASSERT_TRUE(menuOpen(false)) << "a click outside did not close the menu";
    run("xdotool mousemove" + w + windowPoint(300, 100) + " click 1");
    ASSERT_TRUE(marked("up 0 150 110")) << marks();
    // The first Down lights the first entry; Return picks "Zoom Out (75%)", the 16th; its repeats (a press
    // while it is held, as the server's repeat makes) and its release after the menu closed are not the game's.
    run("xdotool mousemove" + w + viewTitle + " click 1");
    ASSERT_TRUE(menuOpen(true));
    std::string down;
    for (int i = 0; i < 16; ++i) down += " Down";
    run("xset r rate 20 100; xdotool key" + down + " keydown Return");  // repeats at once, and often
    const bool picked = waitUntil([&] { return _sim->geometry()["WIDTH"] == 360; });
    run("xdotool keyup Return; xset r rate 660 25");  // the server's repeat as it was
    ASSERT_TRUE(picked) << marks();
    // Arrows move from the first entry, Return picks: the fourth is the preset "iPad (768x1024)".
    run("xdotool mousemove" + w + viewTitle + " click 1");
    ASSERT_TRUE(menuOpen(true));
    run("xdotool key Down Down Down Down Down Up Return");
    const std::string relaunch = _sim->waitForLine("SimulatorWin::openNewPlayerWithProjectConfig(): ");
    EXPECT_NE(relaunch.find(" -resolution 1024x768"), std::string::npos) << relaunch;
    ASSERT_TRUE(marked("relaunched 1024 768")) << marks();
    EXPECT_TRUE(_sim->ended());
    EXPECT_EQ(marks(), "text []\npressed " + a + "\ntext [a]\nreleased " + a + "\n" +
                           "began 0 50 140\ndown 0 50 140\nended 50 140\nup 0 50 140\n"
                           "began 0 150 110\ndown 0 150 110\nended 150 110\nup 0 150 110\n"
                           "menu APP.EVENT\nmenu APP.EVENT\ntext []\nrelaunched 1024 768\n");
}

// In an open menu Left and Right open the neighbouring menu of the bar,
// round from either end, with its first entry lit for Return to pick; the
// game hears none of those keys.
TEST_F(WindowInUse, LeftAndRightOpenTheNeighbouringMenu) {
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string w = " --window " + _sim->window() + " ";
    // Below the bar, x 10 is under File's menu only and x 150 under View's only.
    const auto shows = [&](const char* menu) {
        return waitUntil([&] {
            const bool file = screenPixel(_left + 10, _top + _gameTop + 10) != 0;
            const bool view = screenPixel(_left + 150, _top + _gameTop + 10) != 0;
            return std::string(file && !view ? "File" : view && !file ? "View" : "") == menu;
        });
    };
    run("xdotool mousemove" + w + "50 " + std::to_string(_gameTop / 2) + " click 1");
    ASSERT_TRUE(shows("View")) << "the View menu did not open";
    run("xdotool key Left");
    ASSERT_TRUE(shows("File")) << "Left did not open File";
    run("xdotool key Left");
    ASSERT_TRUE(shows("View")) << "Left did not go round to View";
    run("xdotool key Right");
    ASSERT_TRUE(shows("File")) << "Right did not go round to File";
    // File's first entry is Exit.
    run("xdotool key Return");
    EXPECT_TRUE(_sim->ended()) << "Return did not pick Exit";
    EXPECT_EQ(marks(), "text []\nmenu APP.EVENT\n");
}

// Into View, as into File, Left and Right light the first entry (Return
// picks it); a click on another title while a menu is open opens that menu.
TEST_F(WindowInUse, MenuOpenedFromAnotherIsReadyForTheKeyboard) {
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string w = " --window " + _sim->window() + " ";
    const std::string bar = " " + std::to_string(_gameTop / 2);
    const auto shows = [&](const char* menu) {
        return waitUntil([&] {
            const bool file = screenPixel(_left + 10, _top + _gameTop + 10) != 0;
            const bool view = screenPixel(_left + 150, _top + _gameTop + 10) != 0;
            return std::string(file && !view ? "File" : view && !file ? "View" : "") == menu;
        });
    };
    int picks = 0;
    const auto picked = [&] {
        return waitUntil([&] {
            std::istringstream lines(marks());
            int count = 0;
            for (std::string line; std::getline(lines, line);) count += line == "menu APP.EVENT";
            return count == picks;
        });
    };
    for (const char* key : {"Right", "Left"}) {
        SCOPED_TRACE(key);
        run("xdotool mousemove" + w + "15" + bar + " click 1");
        ASSERT_TRUE(shows("File")) << "the File menu did not open";
        run(std::string("xdotool key ") + key);
        ASSERT_TRUE(shows("View")) << "the key did not open View";
        // The first entry is the current screen size: picked, it changes nothing but is announced.
        run("xdotool key Return");
        ++picks;
        ASSERT_TRUE(shows("")) << "Return did not pick";
        ASSERT_TRUE(picked()) << marks();
    }
    run("xdotool mousemove" + w + "15" + bar + " click 1");
    ASSERT_TRUE(shows("File"));
    run("xdotool mousemove" + w + "50" + bar + " click 1");
    ASSERT_TRUE(shows("View")) << "a click on View's title did not open it";
    EXPECT_EQ(marks(), "text []\nmenu APP.EVENT\nmenu APP.EVENT\n");
    EXPECT_FALSE(_sim->ended(std::chrono::milliseconds(0)));
}

// A zoom that makes the game narrower than the menus resizes the window to
// the menus' width at once: no size between shows, not even for a frame.
TEST_F(WindowInUse, ZoomResizesTheWindowOnceToItsWidth) {
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string w = " --window " + _sim->window() + " ";
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const Window window = std::stoul(_sim->window());
    XSelectInput(display, window, StructureNotifyMask);
    XSync(display, False);
    run("xdotool mousemove" + w + "50 " + std::to_string(_gameTop / 2) + " click 1");
    ASSERT_TRUE(waitUntil([&] { return screenPixel(_left + 100, _top + _gameTop + 40) != 0; }))
        << "the View menu did not open";
    // Eighteen entries down, "Zoom Out (25%)": the game is 120 pixels wide.
    std::string keys;
    for (int i = 0; i < 18; ++i) keys += " Down";
    run("xdotool key" + keys + " Return");
    // Two frames at the new zoom have been drawn.
    ASSERT_TRUE(waitUntil([&] {
        const std::string log = _sim->log();
        const size_t first = log.find("mark ready 0.25");
        return first != std::string::npos && log.find("mark ready 0.25", first + 1) != std::string::npos;
    })) << _sim->log();
    const int width = _sim->geometry()["WIDTH"];
    EXPECT_GT(width, 120);
    std::vector<int> widths;
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ConfigureNotify) widths.push_back(event.xconfigure.width);
    }
    XCloseDisplay(display);
    ASSERT_FALSE(widths.empty());
    for (int shown : widths) EXPECT_GE(shown, width) << "the window was " << shown << " pixels wide on the way";
}

// Keys and typed characters that come within one slow frame reach the game
// in the order they were typed.
TEST_F(WindowInUse, TypingWithinASlowFrameKeepsItsOrder) {
    _project.write("src/main.lua", std::string(kListeningGame) + "director:setAnimationInterval(1)\n");
    ASSERT_NO_FATAL_FAILURE(start());
    run("xdotool key --delay 12 a b BackSpace c");
    const std::string c = std::to_string(code(mg::EventKeyboard::KeyCode::KEY_C));
    ASSERT_TRUE(marked("released " + c)) << marks();
    const std::string got = marks();
    const size_t last = got.rfind("text [");
    ASSERT_NE(last, std::string::npos) << got;
    EXPECT_EQ(got.substr(last, got.find('\n', last) - last), "text [ac]") << got;
}

// Input for the bar waits for no frame of the game: a burst of keys in an
// open menu is taken whole at the next frame, also at 2 frames a second.
TEST_F(WindowInUse, KeysForTheMenusDoNotWaitForFrames) {
    _project.write("src/main.lua", std::string(kListeningGame) + R"(
director:setAnimationInterval(0.5)
local frames = 0
director:getScheduler():scheduleScriptFunc(function()
    frames = frames + 1
    print("frame " .. frames)
end, 0, false)
dispatcher:addEventListenerWithFixedPriority(mg.EventListenerCustom:create("APP.EVENT", function()
    print("picked at frame " .. frames)
end), 1)
)");
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string w = " --window " + _sim->window() + " ";
    run("xdotool mousemove" + w + "50 " + std::to_string(_gameTop / 2) + " click 1");
    ASSERT_TRUE(waitUntil([&] { return screenPixel(_left + 100, _top + _gameTop + 40) != 0; }))
        << "the View menu did not open";
    // Sixteen entries down, "Zoom Out (75%)".
    std::string keys;
    for (int i = 0; i < 16; ++i) keys += " Down";
    run("xdotool key --delay 1" + keys + " Return");
    const std::string log = _sim->log();
    const size_t last = log.rfind("\n[LUA-print] frame ");
    ASSERT_NE(last, std::string::npos) << log;
    const int sent = std::atoi(log.c_str() + last + 19);
    const std::string picked = _sim->waitForLine("[LUA-print] picked at frame ");
    ASSERT_FALSE(picked.empty()) << marks();
    EXPECT_LE(std::atoi(picked.c_str() + 28), sent + 2) << "sent by frame " << sent << "\n" << _sim->log();
    EXPECT_TRUE(waitUntil([&] { return _sim->geometry()["WIDTH"] == 360; }));
}

// A touch begun in the game ends where the button is released, over the
// menu bar too; a press in the bar is not the game's, nor its release in the
// game; a touch held when the window loses the focus is cancelled and its
// release is not heard. The wheel scrolls in the game.
TEST_F(WindowInUse, TouchesEndWhereverTheyAreReleasedAndCancelWithTheFocus) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_EQ(_zoom, 1.0f);
    const std::string w = " --window " + _sim->window() + " ";
    const std::string inBar = "400 " + std::to_string(_gameTop / 2);
    // The bar's middle, in design points: (200, 160 plus half the rows between it and the game).
    const std::string barPoint = "200 " + std::to_string(160 + (_gameTop - _gameTop / 2) / 2);
    run("xdotool mousemove" + w + windowPoint(100, 80) + " mousedown 1");
    ASSERT_TRUE(marked("began 0 50 120")) << marks();
    run("xdotool mousemove" + w + inBar);
    ASSERT_TRUE(marked("moved " + barPoint)) << marks();
    run("xdotool mouseup 1");
    ASSERT_TRUE(marked("up 0 " + barPoint)) << marks();
    run("xdotool mousedown 1 sleep 0.2 mousemove" + w + windowPoint(200, 100) + " sleep 0.2 mouseup 1 mousemove" + w +
        windowPoint(40, 40) + " click 3");
    ASSERT_TRUE(marked("up 1 20 140")) << marks();
    OtherWindow other;
    run("xdotool mousemove" + w + windowPoint(100, 80) + " mousedown 1");
    ASSERT_TRUE(marked("began 0 50 120")) << marks();
    run("xdotool windowfocus --sync " + other.id());
    ASSERT_TRUE(marked("cancelled")) << marks();
    run("xdotool mouseup 1");
    run("xdotool windowfocus --sync " + _sim->window());
    run("xdotool mousemove" + w + windowPoint(60, 60) + " click 4 click 5 click 3");
    ASSERT_TRUE(marked("up 1 30 130")) << marks();
    EXPECT_EQ(marks(), "text []\n"
                       "began 0 50 120\ndown 0 50 120\nmoved " + barPoint + "\nended " + barPoint + "\nup 0 " +
                           barPoint + "\n"
                           "down 1 20 140\nup 1 20 140\n"
                           "began 0 50 120\ndown 0 50 120\ncancelled\n"
                           "scroll 0 1\nscroll 0 -1\ndown 1 30 130\nup 1 30 130\n");
}

// Every kind of key reaches the game with the engine's code, F1 to F12 too.
TEST_F(WindowInUse, KeysOfEveryKindReachTheGame) {
    ASSERT_NO_FATAL_FAILURE(start());
    using K = mg::EventKeyboard::KeyCode;
    const std::pair<const char*, K> keys[] = {
        {"F1", K::KEY_F1},      {"F12", K::KEY_F12},        {"a", K::KEY_A},      {"z", K::KEY_Z},
        {"0", K::KEY_0},        {"9", K::KEY_9},            {"KP_Add", K::KEY_KP_PLUS}, {"Home", K::KEY_HOME},
        {"Shift_R", K::KEY_RIGHT_SHIFT}, {"Control_L", K::KEY_CTRL}, {"Tab", K::KEY_TAB},
    };
    std::string names;
    for (const auto& key : keys) names += std::string(" ") + key.first;
    run("xdotool key" + names);
    const std::string last = "released " + std::to_string(code(K::KEY_TAB)) + "\n";
    ASSERT_TRUE(waitUntil([&] { return marks().find(last) != std::string::npos; })) << marks();
    const std::string got = marks();
    for (const auto& key : keys)
        for (const char* phase : {"pressed ", "released "})
            EXPECT_NE(got.find(phase + std::to_string(code(key.second)) + "\n"), std::string::npos)
                << key.first << " " << phase << "\n" << got;
}

// At every zoom the View menu offers, the menu opens below the bar, no
// taller than the room under it, and the wheel brings every entry into
// reach: Zoom Out (50%) at 100%, (25%) at 50%, and Refresh at 25%.
TEST_F(WindowInUse, ViewMenuEntriesAreReachableAtEveryZoom) {
    // The relaunch of this project ends at once.
    _project.write("src/main.lua", std::string("if io.open('launched') then print('mark relaunched') "
                                               "mg.Director:getInstance():endToLua() return end\n"
                                               "io.open('launched', 'w'):close()\n") +
                                       kListeningGame);
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string w = " --window " + _sim->window() + " ";
    const int bar = _gameTop;
    struct Step {
        const char* entry;
        int rowsAboveBottom;  // of the entry, the menu scrolled to its end
        int heightAfter;
    };
    for (const Step& step : {Step{"Zoom Out (50%)", 55, 160 + bar}, Step{"Zoom Out (25%)", 38, 80 + bar}, Step{"Refresh", 17, 0}}) {
        SCOPED_TRACE(step.entry);
        auto geometry = _sim->geometry();
        const int width = geometry["WIDTH"], height = geometry["HEIGHT"];
        const unsigned long barEnd = screenPixel(_left + width - 3, _top + bar / 2);
        run("xdotool mousemove" + w + "50 " + std::to_string(bar / 2) + " click 1");
        ASSERT_TRUE(waitUntil([&] { return screenPixel(_left + 60, _top + bar + 10) != 0; })) << "no menu below the bar";
        EXPECT_EQ(screenPixel(_left + width - 3, _top + bar / 2), barEnd) << "the menu covers the bar";
        std::string wheel;
        for (int i = 0; i < 10; ++i) wheel += " click 5";
        run("xdotool mousemove" + w + "60 " + std::to_string(bar + 20) + wheel + " mousemove" + w + "60 " +
            std::to_string(height - step.rowsAboveBottom) + " click 1");
        if (step.heightAfter) {
            EXPECT_TRUE(waitUntil([&] { return _sim->geometry()["HEIGHT"] == step.heightAfter; }));
        }
    }
    const std::string relaunch = _sim->waitForLine("SimulatorWin::openNewPlayerWithProjectConfig(): ");
    EXPECT_NE(relaunch.find(" -scale 0.25"), std::string::npos) << relaunch;
    EXPECT_TRUE(marked("relaunched")) << marks();
    EXPECT_TRUE(_sim->ended());
}

// At 192 DPI start-up's screen scale is 2: the menu bar, its font and the
// menus are twice their size at 96 DPI, and the game keeps its frame.
TEST_F(WindowInUse, MenusFollowTheScreenScaleAt192Dpi) {
    DisplayDpi dpi(192);
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(_zoom, 1.0f);
    EXPECT_EQ(_gameTop, 40);
    // "File View": 71 x 9 pixels of letters at 96 DPI.
    const std::vector<int> ink = inkBounds(WindowImage(_sim->window()), 0, 1, 300, _gameTop - 2);
    ASSERT_EQ(ink.size(), 4u);
    EXPECT_GE(ink[2], 140);
    EXPECT_GE(ink[3], 17);
    // Entries are 34 rows apart: the second is "iPhone 4 (640x960)".
    const std::string w = " --window " + _sim->window() + " ";
    run("xdotool mousemove" + w + "120 20 click 1");
    ASSERT_TRUE(waitUntil([&] { return screenPixel(_left + 200, _top + 60) != 0; })) << "the View menu did not open";
    run("xdotool mousemove" + w + "200 103 click 1");
    const std::string relaunch = _sim->waitForLine("SimulatorWin::openNewPlayerWithProjectConfig(): ");
    EXPECT_NE(relaunch.find(" -resolution 960x640"), std::string::npos) << relaunch;
    EXPECT_TRUE(marked("relaunched 960 640")) << marks();
    EXPECT_TRUE(_sim->ended());
}

// Every menu entry shows whole, its check mark too, at the smallest zooms:
// the window is as wide as its menus need. The first entry of the View menu,
// "iPhone 3Gs (320x480)", is checked; its ink is that at zoom 1.
TEST_F(WindowInUse, MenuEntriesShowWholeAtSmallZooms) {
    // On white, the only ink below the bar is the menu's.
    _project.write("src/main.lua", std::string("mg.Director:getInstance():setClearColor({r = 1, g = 1, b = 1, a = 1})\n") +
                                       kListeningGame);
    std::vector<int> whole;
    for (const auto& [dpi, zoom] : {std::make_pair(96, "1"), std::make_pair(96, "0.1"), std::make_pair(192, "1"),
                                    std::make_pair(192, "0.25")}) {
        SCOPED_TRACE(std::to_string(dpi) + " DPI, zoom " + zoom);
        DisplayDpi display(dpi);
        ASSERT_NO_FATAL_FAILURE(start({"-scale", zoom}));
        const int scale = dpi / 96, viewX = 50 * scale;
        ASSERT_TRUE(waitUntil([&] { return _sim->geometry()["WIDTH"] > viewX + 20 * scale; })) << _sim->log();
        run("xdotool mousemove --window " + _sim->window() + " " + std::to_string(viewX) + " " +
            std::to_string(_gameTop / 2) + " click 1");
        ASSERT_TRUE(waitUntil([&] { return screenPixel(_left + viewX + 10, _top + _gameTop + 4) != 0; }))
            << "the View menu did not open";
        // The entry's rows: the menu's margin and the entry, not the next one.
        const WindowImage shown(_sim->window());
        const std::vector<int> ink = inkBounds(shown, 0, _gameTop + 1, shown.width(), 24 * scale);
        ASSERT_EQ(ink.size(), 4u);
        if (std::string(zoom) == "1")
            whole = ink;
        else
            EXPECT_EQ(std::vector<int>(ink.begin() + 2, ink.end()), std::vector<int>(whole.begin() + 2, whole.end()))
                << "at " << ink[0] << " in a window " << shown.width() << " wide";
    }
}

// Started without a project at 192 DPI, the window that the screen scale
// zooms would not fit the 1280 x 1024 screen: it is zoomed to fit, as a line
// says.
TEST_F(WindowInUse, WithoutAProjectTheWindowFitsTheScreen) {
    DisplayDpi dpi(192);
    SimulatorProcess sim("");
    ASSERT_FALSE(sim.window().empty()) << sim.log();
    EXPECT_FALSE(sim.waitForLine("Zoom 2.00 replaced: the window would be 1920 x 1320 pixels on the 1280 x 1024 "
                                 "screen; using 1.33").empty())
        << sim.log();
    auto geometry = sim.geometry();
    EXPECT_EQ(geometry["WIDTH"], 1276);
    EXPECT_EQ(geometry["HEIGHT"], 851 + 40);
}

// Offers one file to the window as a file manager does when a file is
// dropped on it (the drag-and-drop protocol of X, version 5).
class FileDragSource {
public:
    explicit FileDragSource(const std::string& uri) : _uri(uri) {
        _display = XOpenDisplay(nullptr);
        if (!_display) return;
        _self = XCreateSimpleWindow(_display, DefaultRootWindow(_display), 0, 0, 1, 1, 0, 0, 0);
        for (const char* name : {"XdndAware", "XdndEnter", "XdndPosition", "XdndStatus", "XdndDrop", "XdndFinished",
                                 "XdndSelection", "XdndActionCopy", "text/uri-list"})
            _atoms[name] = XInternAtom(_display, name, False);
    }
    ~FileDragSource() {
        if (!_display) return;
        XDestroyWindow(_display, _self);
        XCloseDisplay(_display);
    }

    // Drags over the target at (x, y) on the screen and drops; true once the target says it is done.
    bool drop(Window target, int x, int y) {
        if (!_display) return false;
        XSetSelectionOwner(_display, _atoms["XdndSelection"], _self, CurrentTime);
        send(target, "XdndEnter", {static_cast<long>(_self), 5L << 24, static_cast<long>(_atoms["text/uri-list"]), 0, 0});
        send(target, "XdndPosition", {static_cast<long>(_self), 0, (x << 16) | y, CurrentTime,
                                      static_cast<long>(_atoms["XdndActionCopy"])});
        bool accepted = false, finished = false;
        const auto end = Clock::now() + std::chrono::seconds(20);
        while (!finished && Clock::now() < end) {
            while (XPending(_display)) {
                XEvent event;
                XNextEvent(_display, &event);
                if (event.type == ClientMessage && event.xclient.message_type == _atoms["XdndStatus"] && !accepted) {
                    accepted = (event.xclient.data.l[1] & 1) != 0;
                    if (!accepted) return false;
                    send(target, "XdndDrop", {static_cast<long>(_self), 0, CurrentTime, 0, 0});
                } else if (event.type == ClientMessage && event.xclient.message_type == _atoms["XdndFinished"]) {
                    finished = true;
                } else if (event.type == SelectionRequest) {
                    answer(event.xselectionrequest);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return finished;
    }

private:
    void send(Window target, const char* type, std::initializer_list<long> data) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.display = _display;
        event.xclient.window = target;
        event.xclient.message_type = _atoms[type];
        event.xclient.format = 32;
        int i = 0;
        for (long value : data) event.xclient.data.l[i++] = value;
        XSendEvent(_display, target, False, NoEventMask, &event);
        XFlush(_display);
    }
    void answer(const XSelectionRequestEvent& request) {
        XChangeProperty(_display, request.requestor, request.property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(_uri.data()), static_cast<int>(_uri.size()));
        XEvent reply{};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.property = request.property;
        reply.xselection.time = request.time;
        XSendEvent(_display, request.requestor, False, NoEventMask, &reply);
        XFlush(_display);
    }

    std::string _uri;
    Display* _display = nullptr;
    Window _self = 0;
    std::map<std::string, Atom> _atoms;
};

TEST_F(WindowInUse, DroppedFileReachesTheDropListener) {
    ASSERT_NO_FATAL_FAILURE(start());
    // A dropped folder with "config.json" becomes the project of the next relaunch (F5).
    TempDir dropped;
    dropped.write("config.json", R"({"init_cfg": {"entry": "src/other.lua"}})");
    dropped.write("src/main.lua", "print('mark dropped project')\nmg.Director:getInstance():endToLua()\n");
    FileDragSource source("file://" + dropped.path().substr(0, dropped.path().size() - 1) + "\r\n");
    ASSERT_TRUE(source.drop(std::stoul(_sim->window()), _left + 100, _top + 100));
    ASSERT_TRUE(marked("drop APP.EVENT.DROP")) << marks();
    run("xdotool key F5");
    const std::string relaunch = _sim->waitForLine("SimulatorWin::openNewPlayerWithProjectConfig(): ");
    EXPECT_NE(relaunch.find(" -workdir \"" + dropped.path() + "\""), std::string::npos) << relaunch;
    EXPECT_NE(relaunch.find(" -entry \"" + dropped.path() + "src/other.lua\""), std::string::npos) << relaunch;
    EXPECT_TRUE(_sim->ended());
    EXPECT_TRUE(marked("dropped project")) << _sim->log();
}

// A view with a real window in this process, whose dialogs the tests answer
// with xdotool once they show.
class WindowDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display) << "needs a display";
        _view = mg::GLViewImpl::createWithRect("Dialogs", mg::Rect(0, 0, _viewWidth, _viewHeight), 1.0f);
        ASSERT_NE(_view, nullptr);
        _view->retain();
        _window = _view->getNativeWindow();
        _view->swapBuffers();
        _id = run("timeout 20 xdotool search --sync --onlyvisible --pid " + std::to_string(::getpid()) +
                  " | head -n 1");
        ASSERT_FALSE(_id.empty());
        _id.pop_back();
        run("xdotool windowfocus --sync " + _id);
    }
    void TearDown() override {
        if (!_view) return;
        _view->end();
        _view->release();
    }

    // Runs `show`, which opens a modal dialog; once the dialog has drawn a
    // few frames, the shell runs the user's command (xdotool).
    template <class Show>
    auto answered(const std::string& user, Show show) {
        desktop::WindowPresenter* presenter = _window->getPresenter();
        int frames = 0;
        desktop::Process process;
        presenter->setModalPump([&] {
            if (++frames == 3) {
                EXPECT_TRUE(process.spawn({"sh", "-c", user}, -1, -1, -1, false));
            }
        });
        auto result = show();
        uint32_t status = 0;
        waitUntil([&] { return process.exitCode(status) && status != desktop::Process::StillActive; });
        EXPECT_GE(frames, 3) << "the dialog did not run in the window";
        return result;
    }

    float _viewWidth = 480, _viewHeight = 320;
    mg::GLViewImpl* _view = nullptr;
    desktop::Window* _window = nullptr;
    std::string _id;
};

TEST_F(WindowDialogs, MessageBoxesAndTheAboutBoxAnswerWhatWasPressed) {
    player::PlayerMessageBoxServiceWin boxes(_window);
    struct Case {
        int buttons;
        const char* key;
        int result;  // OK 0, Cancel 1, Yes 2, No 3
    };
    const Case cases[] = {{0, "Return", 0}, {0, "Escape", 0}, {3, "Return", 2}, {1, "Escape", 1}, {3, "Escape", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.buttons) + " " + c.key);
        EXPECT_EQ(answered(std::string("xdotool key ") + c.key, [&] { return boxes.showMessageBox("Question", "Go on?", c.buttons); }),
                  c.result);
    }
    // A Yes/No box takes no Escape: it waits for a button.
    EXPECT_EQ(answered("xdotool key Escape; sleep 0.3; xdotool key Return",
                       [&] { return boxes.showMessageBox("Question", "Go on?", 2); }),
              2);

    // The About box ends with OK (Return) or Cancel (Escape).
    mg::Director::getInstance()->setOpenGLView(_view);
    for (const auto& [key, result] : {std::make_pair("Return", 1), std::make_pair("Escape", 2)}) {
        answered(std::string("xdotool key ") + key, [] {
            SimulatorWin::getInstance()->showAboutDialog();
            return 0;
        });
        EXPECT_EQ(desktop::Dialogs::lastDialogBox().result, result) << key;
        EXPECT_EQ(desktop::Dialogs::lastDialogBox().caption, "About Simulator");
    }
}

TEST_F(WindowDialogs, FileDialogsAnswerTheChosenPathOrNothing) {
    TempDir folder;
    folder.write("notes.txt", "n");
    folder.write("picture.png", "p");
    const std::string dir = folder.path().substr(0, folder.path().size() - 1);
    player::PlayerFileDialogServiceWin files(_window);
    // The name field has the keys: a typed name in the start folder, or a full path.
    EXPECT_EQ(answered("xdotool type notes.txt; xdotool key Return",
                       [&] { return files.openSingleFile("Open", folder.path(), "Text|*.txt"); }),
              dir + "/notes.txt");
    EXPECT_EQ(answered("xdotool key Escape", [&] { return files.openSingleFile("Open", folder.path(), ""); }), "");
    // A name that is not there is not taken: the dialog stays until cancelled.
    EXPECT_EQ(answered("xdotool type missing.txt; xdotool key Return; sleep 0.3; xdotool key Escape",
                       [&] { return files.openSingleFile("Open", folder.path(), ""); }),
              "");
    EXPECT_EQ(answered("xdotool key ctrl+a; xdotool type " + dir + "/saved.txt; xdotool key Return",
                       [&] { return files.saveFile("Save", "proposed.txt"); }),
              dir + "/saved.txt");
    EXPECT_EQ(answered("xdotool key Return", [&] { return files.openFolder("Folder", folder.path()); }), dir);
}

TEST_F(WindowDialogs, EditBoxTakesTypedText) {
    player::PlayerEditBoxServiceWin edits(_window);
    edits.showSingleLineEdit(mg::Rect(20, 20, 200, 24));
    desktop::Control* field = _window->getFocus();
    ASSERT_NE(field, nullptr);
    desktop::Process user;
    int frames = 0;
    const bool typed = waitUntil([&] {
        _view->swapBuffers();
        _view->pollEvents();
        if (++frames == 3) {
            EXPECT_TRUE(user.spawn({"xdotool", "type", "hello"}, -1, -1, -1, false));
        }
        return field->getText() == "hello";
    });
    EXPECT_TRUE(typed) << field->getText();
}

TEST_F(WindowDialogs, EngineGLStateSurvivesTheMenuBar) {
    const desktop::MenuHandle bar = desktop::Menu::create();
    desktop::MenuItemInfo entry;
    entry.mask = desktop::menuflag::MaskString | desktop::menuflag::MaskId;
    entry.text = "File";
    entry.id = 7;
    ASSERT_TRUE(desktop::Menu::insertItem(bar, 0, entry));
    _window->setMenu(bar);
    ASSERT_TRUE(_view->makeContextCurrent());
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glViewport(3, 4, 50, 60);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDisable(GL_SCISSOR_TEST);
    _view->swapBuffers();
    GLint bound = 0, viewport[4] = {}, source = 0, destination = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_BLEND_SRC_RGB, &source);
    glGetIntegerv(GL_BLEND_DST_RGB, &destination);
    EXPECT_EQ(static_cast<GLuint>(bound), texture);
    EXPECT_EQ(viewport[0], 3);
    EXPECT_EQ(viewport[3], 60);
    EXPECT_EQ(source, GL_SRC_ALPHA);
    EXPECT_EQ(destination, GL_ONE);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    glDeleteTextures(1, &texture);
}

// Gives the window a menu bar of these menus, each with one entry.
void setMenuBar(desktop::Window* window, const std::vector<std::string>& titles) {
    using namespace desktop;
    if (window->getMenu()) Menu::destroy(window->getMenu());
    const MenuHandle bar = Menu::create();
    for (size_t i = 0; i < titles.size(); ++i) {
        MenuItemInfo entry;
        entry.mask = menuflag::MaskString | menuflag::MaskId;
        entry.text = "Entry";
        entry.id = static_cast<uint32_t>(100 + i);
        MenuItemInfo title;
        title.mask = menuflag::MaskString | menuflag::MaskSubmenu;
        title.text = titles[i];
        title.submenu = Menu::create();
        Menu::insertItem(title.submenu, 0, entry);
        Menu::insertItem(bar, static_cast<uint32_t>(i), title);
    }
    window->setMenu(bar);
}

// Draws frames of the view, black but for its UI, until the user's command
// (run by the shell once three frames are shown) has ended and `done`
// answers true; false when that does not come within 60 s.
bool drawUntil(mg::GLViewImpl* view, const std::string& user, const std::function<bool()>& done) {
    desktop::Process process;
    int frames = 0, framesAfter = 0;
    uint32_t status = 0;
    const bool ok = waitUntil([&] {
        view->makeContextCurrent();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        view->swapBuffers();
        view->pollEvents();
        if (++frames == 3 && !user.empty()) {
            EXPECT_TRUE(process.spawn({"sh", "-c", user}, -1, -1, -1, false));
        }
        const bool userDone = frames > 3 && (user.empty() || (process.exitCode(status) && status != desktop::Process::StillActive));
        return userDone && ++framesAfter > 5 && done();
    });
    waitUntil([&] { return user.empty() || (process.exitCode(status) && status != desktop::Process::StillActive); });
    return ok;
}

// Characters typed and an editing key that all come within one frame (a
// slow one of the game's) reach a field in the order they were made, also
// when the key is still held as the next character is typed.
TEST_F(WindowDialogs, TypingAndAnEditingKeyWithinOneFrameKeepTheirOrder) {
    player::PlayerEditBoxServiceWin edits(_window);
    edits.showSingleLineEdit(mg::Rect(20, 20, 200, 24));
    desktop::Control* field = _window->getFocus();
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(drawUntil(_view, "xdotool type x; xdotool key BackSpace", [&] { return field->getText().empty(); }))
        << field->getText();
    // No frame is drawn while they come: the next one reads them all.
    run("xdotool type ab; xdotool key Left; xdotool type cde; xdotool keydown Left; xdotool type f; xdotool keyup Left");
    EXPECT_TRUE(drawUntil(_view, "", [&] { return field->getText() == "acdfeb"; })) << field->getText();
}

// The two fields of the edit box service keep their own text, caret and
// size: each is drawn at its place below the menu bar, as tall as asked,
// and Escape leaves its text.
TEST_F(WindowDialogs, EditFieldsKeepTheirOwnTextCaretAndSize) {
    setMenuBar(_window, {"File"});
    player::PlayerEditBoxServiceWin edits(_window);
    desktop::Control* single = edits.getSingleLineEdit();
    desktop::Control* multi = edits.getMultiLineEdit();
    edits.showSingleLineEdit(mg::Rect(20, 0, 200, 30));
    ASSERT_TRUE(drawUntil(_view, "xdotool type abc", [&] { return single->getText() == "abc"; })) << single->getText();
    edits.showMultiLineEdit(mg::Rect(20, 60, 200, 80));
    ASSERT_TRUE(drawUntil(_view, "xdotool type xyz", [&] { return multi->getText() == "xyz"; })) << multi->getText();
    EXPECT_EQ(single->getText(), "abc");
    const int bar = desktop::Display::menuBarHeight();
    const WindowImage shown(_id);
    EXPECT_EQ(shown.rowsOf(120, kFieldColour), (std::vector<std::pair<int, int>>{{bar, 30}, {bar + 60, 80}}));
    EXPECT_EQ(shown.rowsOf(400, kBarColour), (std::vector<std::pair<int, int>>{{1, bar - 2}}));  // inside its border
    // Back in the single-line field, the caret is where it was; Escape changes nothing.
    edits.showSingleLineEdit(mg::Rect(20, 0, 200, 30));
    EXPECT_TRUE(drawUntil(_view, "xdotool type d; xdotool key Escape; xdotool type e", [&] { return single->getText() == "abcde"; }))
        << single->getText();
    edits.showMultiLineEdit(mg::Rect(20, 60, 200, 80));
    EXPECT_TRUE(drawUntil(_view, "xdotool key Escape; xdotool type w", [&] { return multi->getText() == "xyzw"; }))
        << multi->getText();
}

// Menu titles in Chinese are drawn with their glyphs, not as "?", and a
// mnemonic marker is left out.
TEST_F(WindowDialogs, MenuTitlesInChineseAreDrawnAndMnemonicMarkersLeftOut) {
    const auto barWith = [&](const std::vector<std::string>& titles) {
        setMenuBar(_window, titles);
        std::vector<unsigned long> bar, previous;
        // The glyphs come a frame after their text first shows; then the bar stays as it is.
        drawUntil(_view, "", [&] {
            previous = bar;
            bar = WindowImage(_id).rows(0, desktop::Display::menuBarHeight());
            return !bar.empty() && bar == previous;
        });
        return bar;
    };
    const std::vector<unsigned long> chinese = barWith({"\xE6\x96\x87\xE4\xBB\xB6(&F)", "\xE8\xA7\x86\xE5\x9B\xBE(&V)"});
    EXPECT_EQ(chinese, barWith({"\xE6\x96\x87\xE4\xBB\xB6(F)", "\xE8\xA7\x86\xE5\x9B\xBE(V)"}));
    EXPECT_NE(chinese, barWith({"\?\?(F)", "\?\?(V)"}));
    EXPECT_EQ(barWith({"Save && &Quit"}), barWith({"Save && Quit"}));
}

// Two clicks 80 ms apart on a folder in the file dialog open it, and two on
// a file choose it, also when the dialog's frames come late (200 ms each, as
// on a loaded machine) and both clicks arrive between two of them.
TEST_F(WindowDialogs, QuickDoubleClicksInTheFileDialogAreNotLost) {
    TempDir folder;
    for (int i = 1; i <= 9; ++i)
        for (int j = 1; j <= 9; ++j) folder.write("folder" + std::to_string(i) + "/file" + std::to_string(j) + ".txt", "f");
    const std::string dir = folder.path().substr(0, folder.path().size() - 1);
    player::PlayerFileDialogServiceWin files(_window);
    // The list of entries runs through the window's middle.
    const std::string twice = "xdotool mousemove --window " + _id + " 240 150 click --repeat 2 --delay 80 1; sleep 1; ";
    desktop::Process user;
    int frames = 0;
    _window->getPresenter()->setModalPump([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (++frames == 3) {
            EXPECT_TRUE(user.spawn({"sh", "-c", twice + twice + "xdotool key Escape"}, -1, -1, -1, false));
        }
    });
    const std::string chosen = files.openSingleFile("Open", folder.path(), "");
    uint32_t status = 0;
    waitUntil([&] { return user.exitCode(status) && status != desktop::Process::StillActive; });
    EXPECT_EQ(chosen.rfind(dir + "/folder", 0), 0u) << chosen;
    EXPECT_NE(chosen.find("/file"), std::string::npos) << chosen;
}

// The view's dialogs and fields at screen scale 2 (that of 192 DPI), in a
// view room enough for them.
class ScaledWindowDialogs : public WindowDialogs {
protected:
    void SetUp() override {
        desktop::Display::setScreenScale(2);
        _viewWidth = 960;
        _viewHeight = 640;
        WindowDialogs::SetUp();
    }
    // The window as shown by the dialog that `show` opens, which Escape then closes.
    template <class Show>
    WindowImage shownDialog(Show show) {
        std::unique_ptr<WindowImage> shown;
        desktop::Process user;
        int frames = 0;
        _window->getPresenter()->setModalPump([&] {
            if (++frames == 3) {
                shown.reset(new WindowImage(_id));
                EXPECT_TRUE(user.spawn({"xdotool", "key", "Escape"}, -1, -1, -1, false));
            }
        });
        show();
        uint32_t status = 0;
        waitUntil([&] { return user.exitCode(status) && status != desktop::Process::StillActive; });
        return shown ? *shown : WindowImage("");
    }
    void TearDown() override {
        WindowDialogs::TearDown();
        desktop::Display::setScreenScale(1);
    }
};

// A dialog's title bar and a field's letters are twice their size at scale
// 1 (19 rows of colour and 9 rows of ink); a field is as tall as asked.
TEST_F(ScaledWindowDialogs, DialogsAndFieldsFollowTheScreenScale) {
    player::PlayerMessageBoxServiceWin boxes(_window);
    std::vector<std::pair<int, int>> titleRows;
    desktop::Process user;
    int frames = 0;
    _window->getPresenter()->setModalPump([&] {
        if (++frames == 3) {
            titleRows = WindowImage(_id).rowsOf(240, kTitleColour);
            EXPECT_TRUE(user.spawn({"xdotool", "key", "Return"}, -1, -1, -1, false));
        }
    });
    EXPECT_EQ(boxes.showMessageBox("Question", "Go on?", 0), 0);
    uint32_t status = 0;
    waitUntil([&] { return user.exitCode(status) && status != desktop::Process::StillActive; });
    ASSERT_EQ(titleRows.size(), 1u);
    EXPECT_EQ(titleRows[0].second, 39);  // inside its border

    player::PlayerEditBoxServiceWin edits(_window);
    edits.showSingleLineEdit(mg::Rect(20, 20, 300, 30));
    desktop::Control* field = edits.getSingleLineEdit();
    ASSERT_TRUE(drawUntil(_view, "xdotool type Ell", [&] { return field->getText() == "Ell"; })) << field->getText();
    const WindowImage shown(_id);
    EXPECT_EQ(shown.rowsOf(250, kFieldColour), (std::vector<std::pair<int, int>>{{20, 30}}));
    const std::vector<int> letters = inkBounds(shown, 20, 20, 40, 30);  // "El", not the caret
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_GE(letters[3], 17);
}

// The bounds of the buttons' blue within the image.
std::vector<int> buttonBounds(const WindowImage& image) {
    return boundsOf(image, 0, 0, image.width(), image.height(),
                    [](unsigned long p) { return (p & 0xFF) > (p >> 16 & 0xFF) + 0x30; });
}

// The columns from the first to the last pixel of the colour in a row of the image.
int spanOf(const WindowImage& image, int y, unsigned long colour) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        if (image.at(x, y) == colour) {
            if (first < 0) first = x;
            last = x;
        }
    return first < 0 ? 0 : last - first + 1;
}

// A message box and the About box are twice as wide at scale 2 as at 1, and
// so are their buttons, laid out in the screen's units: the box 360 pixels
// wide at scale 1 with an OK button of 80 x 20, the About box 380 with one
// of 94 x 29 (63 x 18 dialog units).
TEST_F(ScaledWindowDialogs, MessageAndAboutBoxesFollowTheScreenScale) {
    struct Case {
        const char* name;
        std::function<void()> show;
        int width;                      // of the title bar, inside its border
        int buttonWidth, buttonHeight;  // of the one button
    };
    player::PlayerMessageBoxServiceWin boxes(_window);
    mg::Director::getInstance()->setOpenGLView(_view);
    const Case cases[] = {
        {"message box", [&] { boxes.showMessageBox("Question", "Go on?", 0); }, 718, 160, 40},
        {"About box", [] { SimulatorWin::getInstance()->showAboutDialog(); }, 759, 189, 58},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowImage shown = shownDialog(c.show);
        const std::vector<std::pair<int, int>> title = shown.rowsOf(480, kTitleColour);
        ASSERT_EQ(title.size(), 1u);
        EXPECT_NEAR(spanOf(shown, title[0].first + title[0].second / 2, kTitleColour), c.width, 2);
        const std::vector<int> button = buttonBounds(shown);
        ASSERT_EQ(button.size(), 4u);
        EXPECT_NEAR(button[2], c.buttonWidth, 2);
        EXPECT_NEAR(button[3], c.buttonHeight, 2);
    }
}

}  // namespace
