// Runs the simulator executable on small projects and reads its log.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "TempDir.h"
#include "engine/platform/GLViewImpl.h"
#include "scripting/core/ScriptLaunch.h"
#include "desktop/Display.h"
#include "desktop/Process.h"
#include "desktop/Window.h"
#include "scripting/core/xxtea.h"

namespace {

using Argv = std::vector<std::string>;

// Appended to entry scripts so the director ends and the simulator exits on its own.
const char kEnd[] = "mg.Director:getInstance():endToLua()\n";

struct SimRun {
    uint32_t status = 0;
    std::string output;
};

// True when the output holds the line whole.
bool hasLine(const std::string& output, const std::string& line) {
    // The leading newline lets the first line match. The line must end in a newline, so a last
    // line without one is not found; hasLine("a\nb\n", "b") finds "\nb\n".
    return ("\n" + output).find("\n" + line + "\n") != std::string::npos;
}

// Gives an empty string when the file cannot be read.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs morrowgate-sim with the arguments and collects what it writes. With
// stopOnceLogged, the simulator is asked to close (SIGTERM) once its output
// holds that text.
SimRun runSimulator(const Argv& args, const std::string& stopOnceLogged = "") {
    TempDir out;
    const std::string outPath = out.path() + "output.txt";
    // The child's output and errors share this one file, so the log keeps them in the order
    // written.
    const int fd = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Argv argv{MG_SIM_EXECUTABLE};
    argv.insert(argv.end(), args.begin(), args.end());
    desktop::Process process;
    // -1 leaves standard input unset. The parent closes its copy of the descriptor right after
    // spawning.
    const bool started = process.spawn(argv, -1, fd, fd, false);
    ::close(fd);
    SimRun run;
    if (!started) {
        ADD_FAILURE() << "cannot start " << MG_SIM_EXECUTABLE;
        return run;
    }
    run.status = desktop::Process::StillActive;
    bool stopped = false;
    // Polls every 10 ms, up to 3000 times (about 30 seconds). The loop ends once exitCode fails or
    // reports a status other than StillActive.
    for (int i = 0; i < 3000 && process.exitCode(run.status) && run.status == desktop::Process::StillActive; ++i) {
        // The file is read again on each poll until the text appears, and SIGTERM is sent only
        // once.
        if (!stopOnceLogged.empty() && !stopped && readFile(outPath).find(stopOnceLogged) != std::string::npos) {
            ::kill(process.getPid(), SIGTERM);
            stopped = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // If the child is still running at the limit, it is terminated with code 1 and the test fails,
    // but the output so far is still returned.
    if (run.status == desktop::Process::StillActive) {
        process.terminate(1);
        ADD_FAILURE() << "the simulator did not end";
    }
    run.output = readFile(outPath);
    return run;
}

// Builds an enciphered entry script: the signature followed by the bytes encryptBuffer produces
// under the key from scriptKey.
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
    // DISPLAY is removed so these runs have no display. Tests that set it unset it again
    // afterwards.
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
    // The last case has no kEnd and its entry script returns true; it expects exit status 1.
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
        // The project folder is passed as the only argument, without -workdir.
        const SimRun run = runSimulator({project.path()});
        EXPECT_EQ(run.status, c.status) << run.output;
        // Every run must name its project dir and print none of the "Project folder" messages
        // about a missing project.
        EXPECT_NE(run.output.find("\n    project dir: " + project.path() + "\n"), std::string::npos) << run.output;
        for (const auto& line : c.present) EXPECT_NE(run.output.find("\n" + line + "\n"), std::string::npos) << line;
        for (const auto& text : c.absent) EXPECT_EQ(run.output.find(text), std::string::npos) << text;
        EXPECT_EQ(run.output.find("Project folder"), std::string::npos) << run.output;
    }
}

TEST_F(SimulatorRun, EntryScriptErrorsAreLogged) {
    // The traceback hook is looked up when a call starts, so the one the entry
    // script defines serves later calls, not the entry script itself.
    const std::pair<const char*, const char*> cases[] = {
        {"", "[LUA ERROR] [string \"$P/src/main.lua\"]:2: boom"},
        {"function __G__TRACKBACK__(message) print('traced: ' .. message) end\n",
         "[LUA ERROR] [string \"$P/src/main.lua\"]:3: boom"},
    };
    for (const auto& [hook, line] : cases) {
        TempDir project;
        project.write("src/main.lua", std::string(hook) + kEnd + "error('boom')\n");
        std::string expected = line;
        expected.replace(expected.find("$P/"), 3, project.path());
        const SimRun run = runSimulator({project.path()});
        // The error is logged, but the exit status is still 0.
        EXPECT_EQ(run.status, 0u);
        EXPECT_NE(run.output.find("\n" + expected + "\n"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("traced"), std::string::npos);
    }
}

TEST_F(SimulatorRun, MissingProjectIsNamedAndTheWindowStaysOpenUntilClosed) {
    TempDir project;
    project.write("config.json", R"({"init_cfg": {"name": "empty"}})");
    // path() ends in a slash, so this path is a folder path, as the expected messages print it.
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
        // The working directory is set to the project only for the run and restored right after.
        // The third case, which gives no folder, falls back to it.
        std::filesystem::current_path(project.path());
        // None of these runs ends by itself. Once "Project Config:" is logged the simulator is
        // sent SIGTERM, and status 0 is expected.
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
    // The earlier content must not survive, so the simulator must truncate the log when it opens
    // it.
    const std::string path = project.write("logs/debug.txt", "from an earlier run\n");
    // The relative log path must end up inside the project folder, where path points.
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
    // The last entry is matched as written, so both spellings must share one help line.
    const std::string options[] = {"-workdir", "-resolution", "-landscape", "-portrait", "-scale",
                                   "-retina-display", "-position", "-write-debug-log", "-writable-path", "-entry",
                                   "-search-path", "-console", "-debugger", "-listen", "-app-menu",
                                   "-resize-window", "-port", "-h, --help"};
    // In the third case -h follows a missing workdir, and help must still be printed with nothing
    // about the project.
    for (const Argv& args : {Argv{"-h"}, Argv{"--help"}, Argv{"-workdir", "/no/such/folder", "-h"}}) {
        SCOPED_TRACE(args.back());
        const SimRun run = runSimulator(args);
        EXPECT_EQ(run.status, 0u);
        // rfind at position 0 checks that the output starts with the usage line.
        EXPECT_EQ(run.output.rfind("Usage: morrowgate-sim -workdir DIR [OPTIONS]\n", 0), 0u) << run.output;
        for (const std::string& option : options) {
            int lines = 0;
            std::istringstream text(run.output);
            // Counts lines that start with two spaces, the option and a space. Exactly one means
            // the option is neither missing nor repeated.
            for (std::string line; std::getline(text, line);) lines += line.rfind("  " + option + " ", 0) == 0;
            EXPECT_EQ(lines, 1) << option << "\n" << run.output;
        }
        EXPECT_EQ(run.output.find("Project"), std::string::npos) << run.output;
    }
}

TEST_F(SimulatorRun, ArgumentsAreTakenAsTheirUtf8Bytes) {
    TempDir parent;
    // The folder name is not plain ASCII, and the log must show it byte for byte.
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
    // DISPLAY names a display that is not there, so the GL view cannot be created. It is unset
    // again after the run.
    setenv("DISPLAY", ":9876", 1);  // no such display
    const SimRun run = runSimulator({project.path()});
    unsetenv("DISPLAY");
    EXPECT_EQ(run.status, 1u);
    EXPECT_NE(run.output.find("\nSimulatorWin::startAndRun() - create GL view failed, title (Morrowgate - simulator)\n"),
              std::string::npos)
        << run.output;
    // The entry script must not run when the view fails.
    EXPECT_EQ(run.output.find("never"), std::string::npos);
}

// Runs only under the virtual display of the test "simulator/display" (144 DPI).
TEST(SimulatorDisplay, RunsInARealWindow) {
    const char* display = std::getenv("DISPLAY");
    ASSERT_TRUE(display && *display) << "needs a display";
    EXPECT_EQ(desktop::Display::logPixelsX(), 144);

    // The factor 1.5 makes the 320-wide frame 480 wide. Setting the zoom to 0.5 then gives a
    // height of 240 * 0.5 = 120, so the new factor replaces the old one rather than multiplying
    // it.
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
    // end marks the window as one that should close.
    view->end();
    EXPECT_TRUE(view->windowShouldClose());
    view->release();

    // A GL node draws into the window's frame, cleared to the clear colour,
    // and reads it back before the frame is shown.
    TempDir project;
    project.write("src/main.lua", R"(
print('shown')
local director = mg.Director:getInstance()
director:setClearColor({r = 0, g = 0, b = 1, a = 1})
local scene = mg.Scene:create()
local node = mg.GLNode:create()
node:registerScriptDrawHandler(function()
    mg.DrawPrimitives.drawSolidRect({x = 0, y = 0}, {x = 40, y = 40}, {r = 1, g = 0, b = 0, a = 1})
    local inside = gl.readPixels(2, 2, 1, 1, 0x1908, 0x1401, 4)
    local outside = gl.readPixels(200, 200, 1, 1, 0x1908, 0x1401, 4)
    print('window ' .. table.concat(inside, ' ') .. ' / ' .. table.concat(outside, ' '))
    director:endToLua()
end)
scene:addChild(node)
director:runWithScene(scene)
)");
    const SimRun run = runSimulator({project.path()});
    EXPECT_EQ(run.status, 0u) << run.output;
    EXPECT_NE(run.output.find("\n[LUA-print] shown\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("SCREEN DPI = 144, SCREEN SCALE = 1.50\n"), std::string::npos) << run.output;
    // Pixel (2,2) lies in the 40x40 red rectangle. Pixel (200,200) lies outside it and shows the
    // blue clear colour.
    EXPECT_NE(run.output.find("\n[LUA-print] window 255 0 0 255 / 0 0 255 255\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("GLFW error"), std::string::npos) << run.output;
}

}  // namespace
