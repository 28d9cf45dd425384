// Runs the simulator executable on small projects and reads its log.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "tests/cpp/support/TempDir.h"
#include "engine/view/GLViewImpl.h"
#include "scripting/core/ScriptLaunch.h"
#include "desktop/Display.h"
#include "desktop/Process.h"
#include "desktop/Window.h"
#include "scripting/core/xxtea.h"

namespace {

using Argv = std::vector<std::string>;

const char kEnd[] = "mg.Director:getInstance():endToLua()\n";

// Draws a red square in the lower left corner over a blue frame, prints the
// frame size and a pixel of each colour read back, and ends.
const char kDrawsAndReadsBack[] = R"(
local director = mg.Director:getInstance()
director:setClearColor({r = 0, g = 0, b = 1, a = 1})
local scene, node = mg.Scene:create(), mg.GLNode:create()
node:registerScriptDrawHandler(function()
    mg.DrawPrimitives.drawSolidRect({x = 0, y = 0}, {x = 40, y = 40}, {r = 1, g = 0, b = 0, a = 1})
    local size = director:getOpenGLView():getFrameSize()
    local inside = gl.readPixels(2, 2, 1, 1, 0x1908, 0x1401, 4)
    local outside = gl.readPixels(100, 100, 1, 1, 0x1908, 0x1401, 4)
    print(('%d x %d: %s / %s'):format(size.width, size.height, table.concat(inside, ' '), table.concat(outside, ' ')))
    director:endToLua()
end)
scene:addChild(node)
director:runWithScene(scene)
)";

struct SimRun {
    uint32_t status = 0;
    std::string output;
};

// True when the output holds the line whole.
bool hasLine(const std::string& output, const std::string& line) {
    return ("\n" + output).find("\n" + line + "\n") != std::string::npos;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs morrowgate-sim with the arguments and collects what it writes. With
// stopOnceLogged, the simulator is asked to close (SIGTERM) once its output
// holds that text, after whenLogged has run with its process id.
SimRun runSimulator(const Argv& args, const std::string& stopOnceLogged = "",
                    const std::function<void(int pid)>& whenLogged = nullptr) {
    TempDir out;
    const std::string outPath = out.path() + "output.txt";
    const int fd = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Argv argv{MG_SIM_EXECUTABLE};
    argv.insert(argv.end(), args.begin(), args.end());
    desktop::Process process;
    const bool started = process.spawn(argv, -1, fd, fd, false);
    ::close(fd);
    SimRun run;
    if (!started) {
        ADD_FAILURE() << "cannot start " << MG_SIM_EXECUTABLE;
        return run;
    }
    run.status = desktop::Process::StillActive;
    bool stopped = false;
    for (int i = 0; i < 3000 && process.exitCode(run.status) && run.status == desktop::Process::StillActive; ++i) {
        if (!stopOnceLogged.empty() && !stopped && readFile(outPath).find(stopOnceLogged) != std::string::npos) {
            if (whenLogged) whenLogged(process.getPid());
            ::kill(process.getPid(), SIGTERM);
            stopped = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (run.status == desktop::Process::StillActive) {
        process.terminate(1);
        ADD_FAILURE() << "the simulator did not end";
    }
    run.output = readFile(outPath);
    return run;
}

// The shown top-level window of the process (by its _NET_WM_PID); 0 for none.
Window windowOfProcess(Display* display, int pid) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (pidAtom == None || !XQueryTree(display, root, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        XWindowAttributes attributes;
        if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                               &after, &data) == Success &&
            data && items == 1 && *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid) &&
            XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
            found = children[i];
        if (data) XFree(data);
    }
    if (children) XFree(children);
    return found;
}

// Where the process's window shows a colour (0xRRGGBB): the box around the
// pixels of that colour, in window pixels, and the window's size; -1 for
// what is not shown. The box of the game's clear colour is its area.
struct Shown {
    int left = -1, top = -1, width = -1, height = -1;
    int windowWidth = -1, windowHeight = -1;
    std::pair<int, int> size() const { return {width, height}; }
};

Shown shownInWindow(int pid, unsigned long colour) {
    Shown shown;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return shown;
    XWindowAttributes attributes;
    const Window window = windowOfProcess(display, pid);
    if (window && XGetWindowAttributes(display, window, &attributes)) {
        shown.windowWidth = attributes.width;
        shown.windowHeight = attributes.height;
        if (XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                                      static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap)) {
            int left = attributes.width, right = -1, top = attributes.height, bottom = -1;
            for (int y = 0; y < attributes.height; ++y)
                for (int x = 0; x < attributes.width; ++x)
                    if ((XGetPixel(image, x, y) & 0xFFFFFF) == colour) {
                        left = std::min(left, x), right = std::max(right, x);
                        top = std::min(top, y), bottom = std::max(bottom, y);
                    }
            if (right >= 0) {
                shown.left = left, shown.top = top;
                shown.width = right - left + 1, shown.height = bottom - top + 1;
            }
            XDestroyImage(image);
        }
    }
    XCloseDisplay(display);
    return shown;
}

std::string enciphered(const std::string& source) {
    uint32_t length = 0;
    const char* key = scriptKey();
    unsigned char* data = mg::encryptBuffer(reinterpret_cast<const unsigned char*>(source.data()),
                                            static_cast<uint32_t>(source.size()),
                                            reinterpret_cast<const unsigned char*>(key),
                                            static_cast<uint32_t>(std::strlen(key)), &length);
    std::string out = scriptSignature();
    out.append(reinterpret_cast<const char*>(data), length);
    std::free(data);
    return out;
}

class SimulatorRun : public ::testing::Test {
protected:
    void SetUp() override { unsetenv("DISPLAY"); }
};

TEST_F(SimulatorRun, ProjectsFromEntryScriptToExit) {
    struct Case {
        const char* name;
        std::string config;  // "config.json", none when empty
        std::string main;    // "src/main.lua", none when empty
        uint32_t status;
        Argv present;  // lines that must be in the output
        Argv absent;   // texts that must not be
    };
    const Case cases[] = {
        {"print", "", std::string("print('hello from the project')\n") + kEnd, 0,
         {"[LUA-print] hello from the project"}, {"[LUA ERROR]"}},
        {"config.json with name and size", R"({"init_cfg": {"name": "sized", "width": 800, "height": 600}})",
         kEnd, 0, {"    frame size: 800 x 600"}, {}},
        {"enciphered entry script", "", enciphered(std::string("print('deciphered')\n") + kEnd), 0,
         {"[LUA-print] deciphered"}, {"[LUA ERROR]"}},
        // The modules are open before the entry script runs (the network module preloads the sockets).
        {"modules open", "", std::string("print('socket ' .. type(require('socket').tcp))\n") + kEnd, 0,
         {"[LUA-print] socket function"}, {"[LUA ERROR]"}},
        {"launch answers false", "", "print('refusing')\nreturn true\n", 1, {"[LUA-print] refusing"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir project;
        if (!c.config.empty()) project.write("config.json", c.config);
        project.write("src/main.lua", c.main);
        const SimRun run = runSimulator({project.path()});
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find("\n    project dir: " + project.path() + "\n"), std::string::npos) << run.output;
        for (const auto& line : c.present) EXPECT_NE(run.output.find("\n" + line + "\n"), std::string::npos) << line;
        for (const auto& text : c.absent) EXPECT_EQ(run.output.find(text), std::string::npos) << text;
        EXPECT_EQ(run.output.find("Project folder"), std::string::npos) << run.output;
    }
}

TEST_F(SimulatorRun, EntryScriptErrorsAreLogged) {
    // The traceback hook is looked up when an error comes, so the one the
    // entry script defines takes the entry script's own later errors too.
    struct Case {
        const char* hook;
        const char* line;
        const char* absent;
    } cases[] = {
        {"", "[LUA ERROR] [string \"$P/src/main.lua\"]:2: boom", "traced"},
        {"function __G__TRACKBACK__(message) print('traced: ' .. message) end\n",
         "[LUA-print] traced: [string \"$P/src/main.lua\"]:3: boom", "[LUA ERROR]"},
    };
    for (const auto& c : cases) {
        TempDir project;
        project.write("src/main.lua", std::string(c.hook) + kEnd + "error('boom')\n");
        std::string expected = c.line;
        expected.replace(expected.find("$P/"), 3, project.path());
        const SimRun run = runSimulator({project.path()});
        EXPECT_EQ(run.status, 0u);
        EXPECT_NE(run.output.find("\n" + expected + "\n"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find(c.absent), std::string::npos) << run.output;
    }
}

TEST_F(SimulatorRun, MissingProjectIsNamedAndTheWindowStaysOpenUntilClosed) {
    TempDir project;
    project.write("config.json", R"({"init_cfg": {"name": "empty"}})");
    const std::string missing = project.path() + "no-such-folder/";
    struct Case {
        Argv args;
        std::string line;
    };
    const Case cases[] = {
        {{"-workdir", missing}, "Project folder " + missing + " does not exist"},
        {{"-workdir", project.path()}, "Project folder " + project.path() + " has no src/main.lua"},
        // No project folder: the working directory (here the project's) serves.
        {{"-resolution", "320x200"},
         "No project folder given, and the working directory " + project.path() + " has no src/main.lua"},
    };
    const std::string here = std::filesystem::current_path().string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::filesystem::current_path(project.path());
        const SimRun run = runSimulator(c.args, "Project Config:");
        std::filesystem::current_path(here);
        EXPECT_EQ(run.status, 0u) << run.output;
        EXPECT_TRUE(hasLine(run.output, c.line)) << run.output;
        EXPECT_EQ(run.output.find("[LUA ERROR]"), std::string::npos) << run.output;
    }
}

TEST_F(SimulatorRun, DebugLogHoldsEveryLogLine) {
    // Engine lines (the settings dump), script prints and a Lua error raised in a callback.
    TempDir project;
    project.write("src/main.lua", R"(
print('from the script')
local director = mg.Director:getInstance()
director:getScheduler():scheduleScriptFunc(function()
    director:endToLua()
    error('in a tick')
end, 0, false)
)");
    const std::string path = project.write("logs/debug.txt", "from an earlier run\n");
    const SimRun run = runSimulator({"-workdir", project.path(), "-write-debug-log", "logs/debug.txt"});
    EXPECT_EQ(run.status, 0u) << run.output;
    const std::string debugLog = readFile(path);
    for (const char* line : {"Project Config:", "[LUA-print] from the script"})
        EXPECT_TRUE(hasLine(debugLog, line)) << line << "\n" << debugLog;
    EXPECT_NE(debugLog.find(":6: in a tick\n"), std::string::npos) << debugLog;
    EXPECT_EQ(debugLog.find("from an earlier run"), std::string::npos);
    // Nothing is logged before the file opens here, so it holds the whole log.
    EXPECT_EQ(debugLog, run.output);
}

TEST_F(SimulatorRun, HelpListsEachOptionOnALineAndEnds) {
    const std::string options[] = {"-workdir", "-resolution", "-landscape", "-portrait", "-scale",
                                   "-retina-display", "-position", "-write-debug-log", "-writable-path", "-entry",
                                   "-search-path", "-console", "-debugger", "-listen", "-app-menu",
                                   "-resize-window", "-port", "-h, --help"};
    for (const Argv& args : {Argv{"-h"}, Argv{"--help"}, Argv{"-workdir", "/no/such/folder", "-h"}}) {
        SCOPED_TRACE(args.back());
        const SimRun run = runSimulator(args);
        EXPECT_EQ(run.status, 0u);
        EXPECT_EQ(run.output.rfind("Usage: morrowgate-sim -workdir DIR [OPTIONS]\n", 0), 0u) << run.output;
        for (const std::string& option : options) {
            int lines = 0;
            std::istringstream text(run.output);
            for (std::string line; std::getline(text, line);) lines += line.rfind("  " + option + " ", 0) == 0;
            EXPECT_EQ(lines, 1) << option << "\n" << run.output;
        }
        EXPECT_EQ(run.output.find("Project"), std::string::npos) << run.output;
    }
}

TEST_F(SimulatorRun, FrameSizeTheViewCannotDrawIsRefusedForTheDefault) {
    TempDir project;
    project.write("src/main.lua", kDrawsAndReadsBack);
    // Off-screen the drawing is the frame.
    const mg::Size largest = mg::GLViewImpl::largestDrawingSize();
    ASSERT_GT(largest.width, 960);
    const int side = static_cast<int>(largest.width);
    const std::string limit = std::to_string(side) + " x " + std::to_string(static_cast<int>(largest.height));
    struct Case {
        std::string resolution;
        std::string seen;     // the frame size the script sees
        std::string refusal;  // the whole line, when refused
    };
    const Case cases[] = {
        {"32767x32767", "960 x 640",
         "Frame size 32767 x 32767 refused: it needs 32767 x 32767 pixels and the view can draw at most " + limit +
             "; using 960 x 640"},
        {std::to_string(side + 1) + "x100", "960 x 640",
         "Frame size " + std::to_string(side + 1) + " x 100 refused: it needs " + std::to_string(side + 1) +
             " x 100 pixels and the view can draw at most " + limit + "; using 960 x 640"},
        {std::to_string(side) + "x200", std::to_string(side) + " x 200", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resolution);
        const SimRun run = runSimulator({"-workdir", project.path(), "-resolution", c.resolution});
        EXPECT_EQ(run.status, 0u) << run.output;
        EXPECT_TRUE(hasLine(run.output, "    frame size: " + c.seen)) << run.output;
        EXPECT_TRUE(hasLine(run.output, "[LUA-print] " + c.seen + ": 255 0 0 255 / 0 0 255 255")) << run.output;
        if (c.refusal.empty())
            EXPECT_EQ(run.output.find("refused"), std::string::npos) << run.output;
        else
            EXPECT_TRUE(hasLine(run.output, c.refusal)) << run.output;
    }
}

TEST_F(SimulatorRun, ArgumentsAreTakenAsTheirUtf8Bytes) {
    TempDir parent;
    const std::string dir = parent.path() + "spiel-\xC3\xBC-\xE6\xB8\xB8\xE6\x88\x8F/";
    parent.write("spiel-\xC3\xBC-\xE6\xB8\xB8\xE6\x88\x8F/src/main.lua", std::string("print('ok')\n") + kEnd);
    const SimRun run = runSimulator({dir});
    EXPECT_EQ(run.status, 0u);
    EXPECT_NE(run.output.find("\n    project dir: " + dir + "\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\n[LUA-print] ok\n"), std::string::npos) << run.output;
}

TEST_F(SimulatorRun, ViewThatCannotBeCreatedEndsTheRunWithAnError) {
    TempDir project;
    project.write("src/main.lua", std::string("print('never')\n") + kEnd);
    setenv("DISPLAY", ":9876", 1);  // no such display
    const SimRun run = runSimulator({project.path()});
    unsetenv("DISPLAY");
    EXPECT_EQ(run.status, 1u);
    EXPECT_NE(run.output.find("\nSimulatorWin::startAndRun() - create GL view failed, title (Morrowgate - simulator)\n"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("never"), std::string::npos);
}

TEST_F(SimulatorRun, FinalizerErrorsAreReportedByTheCallsThatRunThem) {
    // A timer of the host's loop, and a contact handler, leave finalizers that
    // raise an error to a collector that collects everything at each
    // allocation; the host's own work between the calls (pushing a contact,
    // the solver's step, the end's destructors) runs none of them.
    const char* const timer = R"(
local director = mg.Director:getInstance()
local endToLua = director.endToLua
local function leave()
    collectgarbage("stop")
    for _ = 1, 2 do getmetatable(newproxy(true)).__gc = function() error("finalizer boom") end end
    collectgarbage("setpause", 0)
    collectgarbage("setstepmul", 0)
    collectgarbage("restart")
end
local scene = mg.Scene:createWithPhysics()
director:runWithScene(scene)
local frames = 0
director:getScheduler():scheduleScriptFunc(function()
    frames = frames + 1
    if frames >= 30 then
        leave()
        return endToLua(director)
    end
    local _ = {}
    leave()
end, 0, false)
)";
    const char* const contacts = R"(
local ground = mg.Node:create()
ground:setPhysicsBody(mg.PhysicsBody:createEdgeSegment({x = -500, y = 0}, {x = 500, y = 0}))
scene:addChild(ground)
local ball, body = mg.Node:create(), mg.PhysicsBody:createCircle(10)
body:setContactTestBitmask(-1)
ball:setPhysicsBody(body)
ball:setPosition(0, 10)
scene:addChild(ball)
local listener = mg.EventListenerPhysicsContact:create()
listener:registerScriptHandler(function() local _ = {}; leave() end, 55)
scene:getEventDispatcher():addEventListenerWithFixedPriority(listener, 1)
)";
    for (const std::string& main : {std::string(timer), std::string(timer) + contacts}) {
        TempDir project;
        project.write("src/main.lua", main);
        const SimRun run = runSimulator({project.path()});
        EXPECT_EQ(run.status, 0u) << run.output;
        EXPECT_NE(run.output.find("\"]:6: finalizer boom\n"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("PANIC"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("terminate"), std::string::npos) << run.output;
    }
}

// Runs only under the virtual display of the test "simulator/display" (144 DPI).
TEST(SimulatorDisplay, RunsInARealWindow) {
    const char* display = std::getenv("DISPLAY");
    ASSERT_TRUE(display && *display) << "needs a display";
    EXPECT_EQ(desktop::Display::logPixelsX(), 144);

    mg::GLViewImpl* view = mg::GLViewImpl::createWithRect("Morrowgate - window", mg::Rect(0, 0, 320, 240), 1.5f);
    ASSERT_NE(view, nullptr);
    view->retain();
    EXPECT_TRUE(view->hasDisplayWindow());
    EXPECT_EQ(view->getNativeWindow()->getRect().width(), 480);
    view->setFrameZoomFactor(0.5f);
    EXPECT_EQ(view->getNativeWindow()->getRect().height(), 120);
    view->pollEvents();
    view->swapBuffers();
    EXPECT_FALSE(view->windowShouldClose());
    view->end();
    EXPECT_TRUE(view->windowShouldClose());
    view->release();

    // A GL node draws into the window's frame, cleared to the clear colour,
    // and reads it back before the frame is shown.
    TempDir project;
    project.write("src/main.lua", kDrawsAndReadsBack);
    const SimRun run = runSimulator({project.path()});
    EXPECT_EQ(run.status, 0u) << run.output;
    EXPECT_NE(run.output.find("SCREEN DPI = 144, SCREEN SCALE = 1.50\n"), std::string::npos) << run.output;
    EXPECT_TRUE(hasLine(run.output, "[LUA-print] 960 x 640: 255 0 0 255 / 0 0 255 255")) << run.output;
    EXPECT_EQ(run.output.find("GLFW error"), std::string::npos) << run.output;
}

// Runs only under the virtual display of the test "simulator/display" (144 DPI,
// so a screen scale of 1.5). The window's size: with a project folder the
// settings' zoom (1 unless -scale) replaces the screen scale; a retina frame
// is the frame times the screen scale, at zoom 1; a frame or zoom the view
// cannot draw is refused for the default.
TEST(SimulatorDisplay, WindowSizeFollowsTheScreenScaleAsStartUpSays) {
    TempDir project;
    project.write("src/main.lua", R"(
local director = mg.Director:getInstance()
director:setClearColor({r = 1, g = 0, b = 1, a = 1})
local view = director:getOpenGLView()
local scene, frames = mg.Scene:create(), 0
local node = mg.GLNode:create()
node:registerScriptDrawHandler(function()
    frames = frames + 1
    if frames == 5 then
        local size = view:getFrameSize()
        print(("frame %d x %d, zoom %.2f"):format(size.width, size.height, view:getFrameZoomFactor()))
    end
end)
scene:addChild(node)
director:runWithScene(scene)
)");
    const std::string dir = project.path();
    struct Case {
        Argv args;
        std::string frame;  // as the script sees it
        std::pair<int, int> area;
        std::string refused;  // the start of the refusal line, if any
    };
    const Case cases[] = {
        {{"-workdir", dir, "-resolution", "400x300"}, "400 x 300, zoom 1.00", {400, 300}, ""},
        {{"-workdir", dir, "-resolution", "400x300", "-scale", "0.5"}, "400 x 300, zoom 0.50", {200, 150}, ""},
        {{"-workdir", dir, "-resolution", "400x300", "-retina-display"}, "600 x 450, zoom 1.00", {600, 450}, ""},
        // No project folder (the working directory holds the game): the screen scale stays.
        {{"-resolution", "400x300"}, "400 x 300, zoom 1.50", {600, 450}, ""},
        {{"-resolution", "400x300", "-retina-display"}, "600 x 450, zoom 1.00", {600, 450}, ""},
        {{"-workdir", dir, "-resolution", "40000x40000"}, "960 x 640, zoom 1.00", {960, 640},
         "Frame size 40000 x 40000 refused: it needs 60000 x 60000 pixels and the view can draw at most "},
        {{"-workdir", dir, "-resolution", "400x300", "-scale", "1000"}, "400 x 300, zoom 1.00", {400, 300},
         "Zoom 1000.00 refused: the frame 960 x 640 would need 960000 x 640000 pixels and the view can draw at most "},
    };
    const std::string here = std::filesystem::current_path().string();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::pair<int, int> area{-1, -1};
        std::filesystem::current_path(dir);
        const SimRun run = runSimulator(c.args, "[LUA-print] frame ", [&](int pid) {
            // A resize may still be on its way to the screen.
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while ((area = shownInWindow(pid, 0xFF00FF).size()) != c.area && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
        std::filesystem::current_path(here);
        EXPECT_EQ(run.status, 0u) << run.output;
        EXPECT_TRUE(hasLine(run.output, "SCREEN DPI = 144, SCREEN SCALE = 1.50")) << run.output;
        EXPECT_TRUE(hasLine(run.output, "[LUA-print] frame " + c.frame)) << run.output;
        EXPECT_EQ(area, c.area);
        if (c.refused.empty())
            EXPECT_EQ(run.output.find("refused"), std::string::npos) << run.output;
        else
            EXPECT_NE(run.output.find("\n" + c.refused), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("GLFW error"), std::string::npos) << run.output;
    }
}

// The sample game in a real window: the sky fills the game area below the
// menu bar (but for the grid line on its left and bottom edge), the ship is
// drawn on it, a click flies the ship there and Space repaints it.
TEST(SimulatorDisplay, SampleGameIsPlayedInTheWindow) {
    const unsigned long skyColour = 0x0A0F29, shipColour = 0xFFBF33, repainted = 0x4CD9FF;
    Shown sky, ship, moved;
    const auto waitFor = [](const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    const auto isShip = [](const Shown& s) { return s.width >= 59 && s.width <= 61; };
    const auto centredAt150 = [](const Shown& s) { return std::abs(s.left + s.width / 2 - 150) <= 1; };
    const SimRun run = runSimulator({"-workdir", MG_EXAMPLES_DIR "/drift"}, "[LUA-print] Drift:", [&](int pid) {
        // The first frames may still be on their way, or shown at start-up's first zoom.
        waitFor([&] {
            sky = shownInWindow(pid, skyColour);
            ship = shownInWindow(pid, shipColour);
            return sky.size() == std::make_pair(959, 639) && isShip(ship);
        });
        // Design point (150, 160): the game takes the window's lower 640 rows.
        const std::string window = "xdotool search --sync --onlyvisible --pid " + std::to_string(pid);
        const std::string click = "w=$(" + window + " | head -n 1) && xdotool windowfocus --sync $w && " +
                                  "xdotool mousemove --window $w 150 " + std::to_string(sky.windowHeight - 160) +
                                  " click 1";
        EXPECT_EQ(std::system(("timeout 20 sh -c '" + click + "'").c_str()), 0);
        waitFor([&] {
            moved = shownInWindow(pid, shipColour);
            return isShip(moved) && centredAt150(moved);
        });
        EXPECT_EQ(std::system(("timeout 20 sh -c 'xdotool key --window $(" + window + " | head -n 1) space'").c_str()),
                  0);
        waitFor([&] { return isShip(shownInWindow(pid, repainted)); });
        EXPECT_TRUE(isShip(shownInWindow(pid, repainted)));
        EXPECT_EQ(shownInWindow(pid, shipColour).width, -1);
    });
    EXPECT_EQ(run.status, 0u) << run.output;
    EXPECT_EQ(sky.size(), std::make_pair(959, 639));
    // The menu bar above the game area, which the sky fills.
    EXPECT_GT(sky.windowHeight, 640);
    EXPECT_GE(sky.top, sky.windowHeight - 640);
    EXPECT_LE(sky.top + sky.height, sky.windowHeight);
    // The hull is 60 points wide and 64 high; it bobs.
    EXPECT_TRUE(isShip(ship)) << ship.width;
    EXPECT_GE(ship.height, 60);
    EXPECT_LE(ship.height, 66);
    EXPECT_TRUE(isShip(moved)) << moved.width;
    EXPECT_TRUE(centredAt150(moved)) << moved.left << " + " << moved.width;
}

}  // namespace
