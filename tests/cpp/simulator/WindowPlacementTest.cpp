// Where and how large the simulator's window shows: at the position asked
// on the command line, also under a window manager and after F5, with the
// pointer's place right from the first move; a position off the screen, a
// zoom or a frame too small to show the game, and values that are none, are
// refused in a line.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "tests/cpp/support/SimulatorProcess.h"
#include "tests/cpp/support/TempDir.h"

namespace {

using simtest::run;
using simtest::SimulatorProcess;
using simtest::waitUntil;

// A 480 x 320 game that prints each mouse move in window points (y down).
const char kConfig[] = R"({"init_cfg": {"name": "placed", "width": 480, "height": 320}})";
const char kMovesGame[] = R"(
local director = mg.Director:getInstance()
director:runWithScene(mg.Scene:create())
local mouse = mg.EventListenerMouse:create()
mouse:registerScriptHandler(function(e)
    print(("mark move %.0f %.0f"):format(e:getCursorX(), e:getCursorY()))
end, 50)
director:getEventDispatcher():addEventListenerWithFixedPriority(mouse, 1)
print('mark ready')
)";

bool hasLine(const std::string& log, const std::string& line) {
    return ("\n" + log).find("\n" + line + "\n") != std::string::npos;
}

class WindowPlaced : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display) << "needs a display";
        _project.write("config.json", kConfig);
        _project.write("src/main.lua", kMovesGame);
    }
    // Starts the game with the arguments and waits for its window.
    void start(const std::vector<std::string>& args) {
        _sim.reset(new SimulatorProcess(_project.path(), args));
        ASSERT_FALSE(_sim->waitForLine("[LUA-print] mark ready").empty()) << _sim->log();
        ASSERT_FALSE(_sim->window().empty()) << _sim->log();
    }

    TempDir _project;
    std::unique_ptr<SimulatorProcess> _sim;
};

// Runs only under the virtual display of the test "simulator/window".
TEST_F(WindowPlaced, FirstMouseMoveIsWhereThePointerIs) {
    // The window opens under the pointer, which does not move; the pointer
    // would be in it at the screen's corner too.
    run("xdotool mousemove 300 200");
    ASSERT_NO_FATAL_FAILURE(start({"-position", "100,50"}));
    auto geometry = _sim->geometry();
    EXPECT_EQ(geometry["X"], 100);
    EXPECT_EQ(geometry["Y"], 50);
    const int gameTop = geometry["HEIGHT"] - 320;  // below the menu bar
    const std::string first = _sim->waitForLine("[LUA-print] mark move ");
    EXPECT_EQ(first, "[LUA-print] mark move 200 " + std::to_string(200 - 50 - gameTop)) << _sim->log();
}

// Runs only under the virtual display of the test "simulator/window" (1280 x 1024).
TEST_F(WindowPlaced, PositionOffTheScreenIsRefused) {
    struct Case {
        std::string position;
        std::string refusal;  // the whole line; none when empty
        int x, y;             // where the window shows
    };
    const std::string limit = " refused: the window's top left corner must lie within 0,0 and 1216,960 on the "
                              "1280 x 1024 screen; the system places the window";
    const Case cases[] = {
        {"99999,99999", "Position 99999,99999" + limit, 0, 0},
        {"1217,100", "Position 1217,100" + limit, 0, 0},
        {"-20,100", "Position -20,100" + limit, 0, 0},
        {"1216,960", "", 1216, 960},
        // 0 is a coordinate like any other.
        {"0,300", "", 0, 300},
        {"300,0", "", 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        ASSERT_NO_FATAL_FAILURE(start({"-position", c.position}));
        const std::string log = _sim->log();
        if (c.refusal.empty())
            EXPECT_EQ(log.find("refused"), std::string::npos) << log;
        else
            EXPECT_TRUE(hasLine(log, c.refusal)) << log;
        auto geometry = _sim->geometry();
        EXPECT_EQ(geometry["X"], c.x);
        EXPECT_EQ(geometry["Y"], c.y);
        _sim.reset();
    }
}

TEST(StartUpLimits, ZoomAndFrameBelowTheSmallestAreRefused) {
    unsetenv("DISPLAY");
    TempDir project;
    project.write("src/main.lua", "mg.Director:getInstance():endToLua()\n");
    struct Case {
        std::vector<std::string> args;
        std::string refusal;  // the whole line; none when empty
        std::string frame;    // the settings dump's frame size and scale
    };
    const Case cases[] = {
        {{"-scale", "0.0001"}, "Zoom 0.0001 refused: the smallest zoom is 0.10; using 1.00", "960 x 640 / 1.00"},
        {{"-scale", "0.1"}, "", "960 x 640 / 0.10"},
        {{"-resolution", "1x1"}, "Frame size 1 x 1 refused: the smallest frame is 32 x 32 pixels; using 960 x 640",
         "960 x 640 / 1.00"},
        {{"-resolution", "400x31"},
         "Frame size 400 x 31 refused: the smallest frame is 32 x 32 pixels; using 960 x 640", "960 x 640 / 1.00"},
        {{"-resolution", "32x32"}, "", "32 x 32 / 1.00"},
        // Values that are no size or zoom at all.
        {{"-scale", "0"}, "Zoom 0 refused: the smallest zoom is 0.10; using 1.00", "960 x 640 / 1.00"},
        {{"-scale", "abc"}, "Zoom abc refused: it is not a number; using 1.00", "960 x 640 / 1.00"},
        {{"-resolution", "0x0"}, "Frame size 0 x 0 refused: the smallest frame is 32 x 32 pixels; using 960 x 640",
         "960 x 640 / 1.00"},
        {{"-resolution", "960x"}, "Frame size 960x refused: it is not WxH; using 960 x 640", "960 x 640 / 1.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        SimulatorProcess sim(project.path(), c.args);
        ASSERT_TRUE(sim.ended());
        const std::string log = sim.log();
        EXPECT_EQ(sim.exitCode(), 0u) << log;
        const size_t slash = c.frame.find(" / ");
        EXPECT_TRUE(hasLine(log, "    frame size: " + c.frame.substr(0, slash))) << log;
        EXPECT_TRUE(hasLine(log, "    frame scale: " + c.frame.substr(slash + 3))) << log;
        if (c.refusal.empty())
            EXPECT_EQ(log.find("refused"), std::string::npos) << log;
        else
            EXPECT_TRUE(hasLine(log, c.refusal)) << log;
    }
}

// True once a window manager has taken the screen (it names its window on the root).
bool windowManagerRuns() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    bool runs = false;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (check != None && XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                            &format, &items, &after, &data) == Success)
        runs = data && items == 1;
    if (data) XFree(data);
    XCloseDisplay(display);
    return runs;
}

// Where the window's top left corner is on the screen, inside the frame a
// window manager puts around it (xdotool counts the frame's border twice).
std::pair<int, int> screenOrigin(const std::string& id) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return {-1, -1};
    int x = -1, y = -1;
    Window child = 0;
    XTranslateCoordinates(display, std::stoul(id), DefaultRootWindow(display), 0, 0, &x, &y, &child);
    XCloseDisplay(display);
    return {x, y};
}

// Runs only under the virtual display with a window manager of the test
// "simulator/window_manager".
class WindowManaged : public WindowPlaced {
protected:
    void SetUp() override {
        WindowPlaced::SetUp();
        ASSERT_TRUE(waitUntil(windowManagerRuns)) << "needs a window manager";
    }
};

TEST_F(WindowManaged, WindowShowsWhereAskedAlsoAfterF5) {
    ASSERT_NO_FATAL_FAILURE(start({"-position", "100,50"}));
    EXPECT_EQ(screenOrigin(_sim->window()), std::make_pair(100, 50));

    // F5 relaunches the simulator with the window's position.
    run("xdotool windowactivate --sync " + _sim->window() + " key F5");
    const std::string relaunch = _sim->waitForLine("SimulatorWin::openNewPlayerWithProjectConfig(): ");
    EXPECT_NE(relaunch.find(" -position 100,50"), std::string::npos) << relaunch;
    ASSERT_TRUE(waitUntil([&] {
        const std::string log = _sim->log();
        return log.find("mark ready") != log.rfind("mark ready");
    })) << _sim->log();
    const std::string window = _sim->window(true);
    ASSERT_FALSE(window.empty()) << _sim->log();
    EXPECT_EQ(screenOrigin(window), std::make_pair(100, 50));
}

// 0,0 is a place the program asks for like any other: the window says so,
// and the window manager puts it in the screen's corner (its frame there).
TEST_F(WindowManaged, WindowShowsAtTheScreensCorner) {
    ASSERT_NO_FATAL_FAILURE(start({"-position", "0,0"}));
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XSizeHints hints{};
    long supplied = 0;
    const Status read = XGetWMNormalHints(display, std::stoul(_sim->window()), &hints, &supplied);
    XCloseDisplay(display);
    ASSERT_NE(read, 0);
    EXPECT_NE(hints.flags & (PPosition | USPosition), 0) << "no position hint";
    const auto origin = screenOrigin(_sim->window());
    EXPECT_LE(origin.first, 8);
    EXPECT_LE(origin.second, 40);
    EXPECT_EQ(_sim->log().find("refused"), std::string::npos) << _sim->log();
}

// Runs only under the virtual display of the test "simulator/display".
TEST(SimulatorDisplay, SampleSaysHowToPlayInItsTitle) {
    SimulatorProcess sim(MG_EXAMPLES_DIR "/drift");
    ASSERT_FALSE(sim.window().empty()) << sim.log();
    const std::string title = run("xdotool getwindowname " + sim.window());
    for (const char* help : {"click to fly", "Space", "arrows"}) EXPECT_NE(title.find(help), std::string::npos) << title;
}

// The window's class is the program's, whatever the project: task bars
// group the simulator's windows as one application.
TEST(SimulatorDisplay, WindowClassIsTheProgramsName) {
    TempDir project;
    project.write("config.json", R"({"init_cfg": {"name": "Spiel \u00fcber alles"}})");
    project.write("src/main.lua", "mg.Director:getInstance():runWithScene(mg.Scene:create())\n");
    SimulatorProcess sim(project.path());
    ASSERT_FALSE(sim.window().empty()) << sim.log();
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XClassHint hint{};
    ASSERT_NE(XGetClassHint(display, std::stoul(sim.window()), &hint), 0);
    EXPECT_STREQ(hint.res_name, "morrowgate-sim");
    EXPECT_STREQ(hint.res_class, "Morrowgate-sim");
    XFree(hint.res_name);
    XFree(hint.res_class);
    XCloseDisplay(display);
}

}  // namespace
