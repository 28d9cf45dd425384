// Where the simulator's window shows: at the position asked on the command
// line, also under a window manager and after F5, with the pointer's place
// right from the first move.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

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

    // F5 starts a simulator with the window's position and ends this one.
    run("xdotool windowactivate --sync " + _sim->window() + " key F5");
    const std::string relaunch = _sim->waitForLine("SimulatorWin::openNewPlayerWithProjectConfig(): ");
    EXPECT_NE(relaunch.find(" -position 100,50"), std::string::npos) << relaunch;
    ASSERT_TRUE(_sim->ended()) << _sim->log();
    std::string window;
    ASSERT_TRUE(waitUntil([&] {
        window = run("xdotool search --onlyvisible --name '^Morrowgate - placed$'");
        return !window.empty();
    }));
    window.pop_back();
    EXPECT_EQ(screenOrigin(window), std::make_pair(100, 50));
}

}  // namespace
