// How the simulator ends: SIGTERM, SIGINT and closing the window end a game
// without an error when its scripts return, and interrupt a script that runs
// on; an entry script that refuses the launch is named; a relaunch stays the
// process that was started.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "desktop/Handle.h"
#include "desktop/Pipe.h"
#include "tests/cpp/support/SimulatorProcess.h"
#include "tests/cpp/support/TempDir.h"

namespace {

using simtest::SimulatorProcess;

// A script that says it loops, then loops. The JIT compiler turns an empty
// loop into machine code, which no interruption reaches, unless it is off.
struct Runaway {
    const char* name;
    std::string main;
    const char* error;  // the end of the script error the interruption raises; null when the process is ended
    const char* askAfter = "[LUA-print] mark looping";  // the line after which the end is asked for
};

const char kJitOff[] = "jit.off()\n";
const char kLoopInTick[] = R"(local director = mg.Director:getInstance()
director:runWithScene(mg.Scene:create())
director:getScheduler():scheduleScriptFunc(function()
    print('mark looping')
    while true do end
end, 0, false)
)";
// A callback run through a binding (a dispatched event) is part of the run of the script that ran it.
const char kLoopAfterACallback[] = R"(local dispatcher = mg.Director:getInstance():getEventDispatcher()
dispatcher:addEventListenerWithFixedPriority(mg.EventListenerCustom:create('nested', function() end), 1)
dispatcher:dispatchEvent(mg.EventCustom:new('nested'))
print('mark looping')
while true do end
)";

const Runaway kLoopInMain = {"loop in main.lua", "print('mark looping')\nwhile true do end\n", nullptr};
const Runaway kInterpretedLoopInMain = {"interpreted loop in main.lua",
                                        "jit.off()\nprint('mark looping')\nwhile true do end\n",
                                        "src/main.lua\"]:3: interrupted"};
const Runaway kInterpretedLoopInTick = {"interpreted loop in a scheduled function",
                                        std::string(kJitOff) + kLoopInTick, "src/main.lua\"]:6: interrupted"};
const Runaway kCompiledLoopInTick = {"compiled loop in a scheduled function", kLoopInTick, nullptr};
const Runaway kInterpretedLoopAfterACallback = {"interpreted loop after a dispatched event",
                                                std::string(kJitOff) + kLoopAfterACallback,
                                                "src/main.lua\"]:6: interrupted"};
const Runaway kCompiledLoopAfterACallback = {"compiled loop after a dispatched event", kLoopAfterACallback, nullptr};
// Asked while the simulator starts, before any script can run.
const Runaway kLoopAskedAtStart = {"loop in main.lua, asked at start-up", kInterpretedLoopInMain.main,
                                   kInterpretedLoopInMain.error, "SCREEN DPI"};
// The interruption comes again after the script has caught it.
const Runaway kLoopThatCatches = {"loop that catches the interruption", R"(jit.off()
print('mark looping')
local caught, message = pcall(function() while true do end end)
assert(not caught and message:find('interrupted'))
while true do end
)",
                                  "src/main.lua\"]:5: interrupted"};
// A C call that lasts longer than the loop's time to take the request: the
// script is interrupted once it is back.
const Runaway kCCall = {"C call", "print('mark looping')\nos.execute('sleep 0.8')\nprint('mark back')\n",
                        "src/main.lua\"]:3: interrupted"};
// A game that runs the command in a scheduled function, between two marks.
std::string commandInTick(const std::string& command) {
    return R"(local director = mg.Director:getInstance()
director:runWithScene(mg.Scene:create())
director:getScheduler():scheduleScriptFunc(function()
    print('mark waiting')
    os.execute(')" + command + R"(')
    print('mark back')
end, 0, false)
)";
}
// A command that outlasts the grace: the process ends, and the command with it.
// (Its sleep is not the one that tests of commands look for among all processes.)
const Runaway kCommandInTick = {"command waited for in a scheduled function", commandInTick("sleep 38.75"), nullptr,
                                "[LUA-print] mark waiting"};

const char kEnded[] = "The running script did not stop within 1500 ms of the request to end: the process ends now";

bool hasLine(const std::string& log, const std::string& line) {
    return ("\n" + log).find("\n" + line + "\n") != std::string::npos;
}

// Waits for the simulator to end (the bound only tells a hang from a loaded
// machine) and checks its exit code.
void expectEnds(SimulatorProcess& sim, uint32_t code) {
    ASSERT_TRUE(sim.ended(std::chrono::seconds(30))) << "still running:\n" << sim.log();
    EXPECT_EQ(sim.exitCode(), code) << sim.log();
}

// Starts the runaway script, asks the simulator to end with `ask` once the
// log shows the runaway's line, and checks that the process ended as the script allows:
// the loop ends after the script error "interrupted", or, for a loop no
// interruption reaches, the process ends with status 1 after a line saying
// so, the last one. Nothing it started runs on.
void expectRunawayEnds(const Runaway& runaway, const std::function<void(SimulatorProcess&)>& ask) {
    SCOPED_TRACE(runaway.name);
    TempDir project;
    project.write("src/main.lua", runaway.main);
    SimulatorProcess sim(project.path());
    ASSERT_TRUE(sim.started());
    ASSERT_FALSE(sim.waitForLine(runaway.askAfter).empty()) << sim.log();
    ask(sim);
    ASSERT_NO_FATAL_FAILURE(expectEnds(sim, runaway.error ? 0 : 1));
    const std::string log = sim.log();
    if (runaway.error) {
        EXPECT_NE(log.find(std::string(runaway.error) + "\n"), std::string::npos) << log;
        EXPECT_EQ(log.find(kEnded), std::string::npos) << log;
    } else {
        const std::string last = std::string("\n") + kEnded + "\n";
        EXPECT_TRUE(log.size() >= last.size() && log.compare(log.size() - last.size(), last.size(), last) == 0)
            << log;
    }
    EXPECT_TRUE(simtest::waitUntil([&] { return !simtest::groupRuns(sim.pid()); }, std::chrono::seconds(5)))
        << "a process it started runs on";
}

class SimulatorEnds : public ::testing::Test {
protected:
    void SetUp() override { unsetenv("DISPLAY"); }
};

std::function<void(SimulatorProcess&)> signal(int number) {
    return [number](SimulatorProcess& sim) { ::kill(sim.pid(), number); };
}

TEST_F(SimulatorEnds, SignalsEndARunawayScript) {
    expectRunawayEnds(kLoopInMain, signal(SIGTERM));
    expectRunawayEnds(kInterpretedLoopInMain, signal(SIGTERM));
    expectRunawayEnds(kInterpretedLoopInTick, signal(SIGINT));
    expectRunawayEnds(kLoopInMain, signal(SIGINT));
    expectRunawayEnds(kLoopAskedAtStart, signal(SIGTERM));
    expectRunawayEnds(kLoopThatCatches, signal(SIGTERM));
    expectRunawayEnds(kCCall, signal(SIGTERM));
    expectRunawayEnds(kInterpretedLoopAfterACallback, signal(SIGTERM));
    expectRunawayEnds(kCompiledLoopAfterACallback, signal(SIGINT));
}

// A game whose frames run script most of the time: each request finds a
// script running, and the loop takes it after that script has returned.
TEST_F(SimulatorEnds, GameThatReturnsPromptlyEndsWithoutAnError) {
    TempDir project;
    project.write("src/main.lua", R"(jit.off()
local director = mg.Director:getInstance()
local scene, node = mg.Scene:create(), mg.GLNode:create()
local function busy(seconds)
    local until_ = os.clock() + seconds
    while os.clock() < until_ do end
end
node:registerScriptDrawHandler(function() busy(0.01) end)
scene:addChild(node)
scene:registerScriptHandler(function(event) print('mark ' .. event) end)
director:runWithScene(scene)
local frames = 0
director:getScheduler():scheduleScriptFunc(function()
    busy(0.01)
    frames = frames + 1
    if frames == 5 then print('mark running') end
end, 0, false)
)");
    for (int number : {SIGTERM, SIGINT, SIGTERM}) {
        SCOPED_TRACE(number);
        SimulatorProcess sim(project.path());
        ASSERT_FALSE(sim.waitForLine("[LUA-print] mark running").empty()) << sim.log();
        ::kill(sim.pid(), number);
        ASSERT_NO_FATAL_FAILURE(expectEnds(sim, 0));
        const std::string log = sim.log();
        EXPECT_EQ(log.find("[LUA ERROR]"), std::string::npos) << log;
        EXPECT_TRUE(hasLine(log, "[LUA-print] mark cleanup")) << log;
    }
}

// The scene's handlers at the end run uninterrupted, also long ones, after
// an interruption the loop has taken and after a request that comes once the
// loop has ended.
TEST_F(SimulatorEnds, HandlersAtTheEndRunUninterrupted) {
    TempDir project;
    project.write("src/main.lua", R"(jit.off()
local director = mg.Director:getInstance()
local scene = mg.Scene:create()
local function sum()
    local n = 0
    for i = 1, 100000 do n = n + i end
    return n
end
scene:registerScriptHandler(function(event)
    if event == 'exit' then
        print('mark exit ' .. sum())
        os.execute('sleep 2')
    end
    if event == 'cleanup' then print('mark cleanup ' .. sum()) end
end)
director:runWithScene(scene)
director:getScheduler():scheduleScriptFunc(function()
    print('mark looping')
    while true do end
end, 0, false)
)");
    SimulatorProcess sim(project.path());
    ASSERT_FALSE(sim.waitForLine("[LUA-print] mark looping").empty()) << sim.log();
    ::kill(sim.pid(), SIGTERM);
    ASSERT_FALSE(sim.waitForLine("[LUA-print] mark exit").empty()) << sim.log();
    // A second request, while the exit handler waits.
    ::kill(sim.pid(), SIGTERM);
    ASSERT_NO_FATAL_FAILURE(expectEnds(sim, 0));
    const std::string log = sim.log();
    EXPECT_TRUE(hasLine(log, "[LUA-print] mark exit 5000050000")) << log;
    EXPECT_TRUE(hasLine(log, "[LUA-print] mark cleanup 5000050000")) << log;
    EXPECT_EQ(log.find("interrupted"), log.rfind("interrupted")) << "one interruption only:\n" << log;
    EXPECT_EQ(log.find(kEnded), std::string::npos) << log;
}

// A process's command line, its words ended by NULs; empty for one that has
// ended meanwhile (reading it fails then).
std::string commandLine(const std::filesystem::path& process) {
    std::ifstream file(process / "cmdline", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();  // a failed read stops here, unlike an iterator over the file
    return text.str();
}

// The processes whose command line (its words joined by blanks) is the text.
std::vector<pid_t> processesRunning(const std::string& command) {
    std::vector<pid_t> pids;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        std::string line = commandLine(entry.path());
        std::replace(line.begin(), line.end(), '\0', ' ');
        if (line == command + " ") pids.push_back(std::atoi(entry.path().filename().c_str()));
    }
    return pids;
}

// Ctrl-C while a script waits for a command it runs ends the command and
// the game, as any Ctrl-C does, also one typed on the simulator's terminal;
// so does a Ctrl-C that reaches the command alone. A SIGTERM in the same
// state ends the process after the grace, and the command with it, down to
// the processes its processes started, also one left behind a subshell;
// the script goes no further.
TEST_F(SimulatorEnds, RequestWhileACommandRunsEndsTheGame) {
    const char* waitInMain = "print('mark waiting')\nos.execute('sleep 37.25')\nprint('mark back')\n";
    const std::string waitInTick = commandInTick("sleep 37.25");
    // The command's shell starts the pipeline's parts, the first of which starts the sleep.
    const std::string pipelineInTick = commandInTick("(sleep 37.25; true) | cat");
    // The sleep left running once the subshell that started it has ended.
    const std::string leftBehindInTick = commandInTick("(sleep 37.25 &); sleep 37.5");
    const auto sleeping = [] { return processesRunning("sleep 37.25"); };
    // A pseudo-terminal: what is typed at one end reaches the terminal, the other.
    const desktop::Handle typed(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    ASSERT_TRUE(typed.isSet());
    ASSERT_EQ(::grantpt(typed.get()) | ::unlockpt(typed.get()), 0);
    const desktop::Handle terminal(::open(::ptsname(typed.get()), O_RDWR | O_NOCTTY | O_CLOEXEC));
    ASSERT_TRUE(terminal.isSet());
    struct Case {
        const char* name;
        std::string main;
        std::function<void(SimulatorProcess&)> ask;
        uint32_t code;
        bool onTerminal = false;  // started from the terminal
    } cases[] = {
        {"Ctrl-C typed on the terminal", waitInMain,
         [&](SimulatorProcess&) { ASSERT_EQ(::write(typed.get(), "\x03", 1), 1); }, 0, true},
        {"Ctrl-C, waiting in main.lua", waitInMain, [](SimulatorProcess& sim) { ::kill(-sim.pid(), SIGINT); }, 0},
        {"Ctrl-C, waiting in a scheduled function", waitInTick,
         [](SimulatorProcess& sim) { ::kill(-sim.pid(), SIGINT); }, 0},
        {"SIGINT to the command", waitInTick, [&](SimulatorProcess&) { ::kill(sleeping().front(), SIGINT); }, 0},
        {"SIGQUIT to the command", waitInMain, [&](SimulatorProcess&) { ::kill(sleeping().front(), SIGQUIT); }, 0},
        {"SIGTERM to the simulator", waitInTick, [](SimulatorProcess& sim) { ::kill(sim.pid(), SIGTERM); }, 1},
        {"SIGTERM to the simulator, waiting for a pipeline", pipelineInTick,
         [](SimulatorProcess& sim) { ::kill(sim.pid(), SIGTERM); }, 1},
        {"SIGTERM to the simulator, a process left behind a subshell", leftBehindInTick,
         [](SimulatorProcess& sim) { ::kill(sim.pid(), SIGTERM); }, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TempDir project;
        project.write("src/main.lua", test.main);
        SimulatorProcess sim(project.path(), {}, -1, test.onTerminal ? terminal.get() : -1);
        ASSERT_FALSE(sim.waitForLine("[LUA-print] mark waiting").empty()) << sim.log();
        ASSERT_TRUE(simtest::waitUntil([&] { return !sleeping().empty(); })) << sim.log();
        test.ask(sim);
        ASSERT_NO_FATAL_FAILURE(expectEnds(sim, test.code));
        EXPECT_TRUE(simtest::waitUntil([&] { return sleeping().empty(); }, std::chrono::seconds(5)))
            << "the command runs on";
        const std::string log = sim.log();
        EXPECT_EQ(log.find("[LUA ERROR]"), std::string::npos) << log;
        EXPECT_EQ(hasLine(log, kEnded), test.code == 1) << log;
        EXPECT_EQ(hasLine(log, "[LUA-print] mark back"), test.code == 0) << log;
    }
}

// End handlers that run on: one request after the loop has ended leaves
// them alone; a second one, or one that comes once they have run for the
// grace, ends them as a runaway script is ended.
TEST_F(SimulatorEnds, SecondRequestEndsHandlersThatRunOn) {
    const auto game = [](const char* handler) {
        return std::string(R"(
local director = mg.Director:getInstance()
local scene = mg.Scene:create()
scene:registerScriptHandler(function(event)
    if event == 'exit' then
)") + handler + R"(
    end
end)
director:runWithScene(scene)
print('mark running')
)";
    };
    const char* interpreted = "jit.off() print('mark exit') while true do end";
    const char* compiled = "print('mark exit') while true do end";
    const char* late = "jit.off() local t = os.clock() + 2 while os.clock() < t do end print('mark late') while true do end";
    struct Case {
        const char* name;
        const char* handler;
        const char* askAfter;
        std::vector<int> asks;  // the requests after the loop has ended
        uint32_t code;
    } cases[] = {
        // Two numbers, so that the two signals cannot merge into one.
        {"interpreted loop, two requests", interpreted, "[LUA-print] mark exit", {SIGTERM, SIGINT}, 0},
        {"compiled loop, two requests", compiled, "[LUA-print] mark exit", {SIGINT, SIGTERM}, 1},
        {"interpreted loop, one request after the grace", late, "[LUA-print] mark late", {SIGTERM}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TempDir project;
        project.write("src/main.lua", game(test.handler));
        SimulatorProcess sim(project.path());
        ASSERT_FALSE(sim.waitForLine("[LUA-print] mark running").empty()) << sim.log();
        ::kill(sim.pid(), SIGINT);  // ends the loop
        ASSERT_FALSE(sim.waitForLine(test.askAfter).empty()) << sim.log();
        for (int number : test.asks) ::kill(sim.pid(), number);
        ASSERT_NO_FATAL_FAILURE(expectEnds(sim, test.code));
        const std::string log = sim.log();
        if (test.code == 0)
            EXPECT_NE(log.find("src/main.lua\"]:6: interrupted\n"), std::string::npos) << log;
        else
            EXPECT_TRUE(hasLine(log, kEnded)) << log;
    }
}

// The signal numbers the thread blocks, from its "SigBlk" line.
uint64_t blockedSignals(const std::filesystem::path& status) {
    std::ifstream file(status);
    for (std::string line; std::getline(file, line);)
        if (line.rfind("SigBlk:", 0) == 0) return std::stoull(line.substr(7), nullptr, 16);
    return 0;
}

// SIGINT and SIGTERM reach the thread that runs the scripts only: every
// other thread, the engine's workers included, blocks them.
TEST_F(SimulatorEnds, OnlyTheScriptThreadTakesRequests) {
    TempDir project;
    project.write("src/main.lua", R"(
local director = mg.Director:getInstance()
director:runWithScene(mg.Scene:create())
director:getTextureCache():addImageAsync('missing.png', function() end)
local request = mg.XMLHttpRequest:new()
request:open('GET', 'http://127.0.0.1:9/')
request:send()
local socket = mg.WebSocket:create('ws://127.0.0.1:9/')
print('mark started')
)");
    SimulatorProcess sim(project.path());
    ASSERT_FALSE(sim.waitForLine("[LUA-print] mark started").empty()) << sim.log();
    const uint64_t requests = (1ull << (SIGINT - 1)) | (1ull << (SIGTERM - 1));
    const std::filesystem::path tasks = "/proc/" + std::to_string(sim.pid()) + "/task";
    int others = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks)) {
        const bool main = task.path().filename() == std::to_string(sim.pid());
        SCOPED_TRACE(simtest::readFile((task.path() / "comm").string()));
        EXPECT_EQ(blockedSignals(task.path() / "status") & requests, main ? 0 : requests);
        others += !main;
    }
    // The watch, the task pool and HTTP at least (WebSocket's may be gone).
    EXPECT_GE(others, 3);
}

// Fills a pipe to its last byte and keeps it full: its writer waits there
// until the pipe is read, as at the end, which lets it go.
class PipeFiller {
public:
    PipeFiller(const desktop::Handle& readEnd, const desktop::Handle& writeEnd) : _readEnd(readEnd) {
        _writer = std::thread([this, fd = writeEnd.get()] {
            while (_filling.load() && ::write(fd, "x", 1) == 1) {
            }
        });
    }
    ~PipeFiller() {
        _filling.store(false);
        char bytes[4096];
        while (desktop::Pipe::available(_readEnd) > 0) desktop::Pipe::read(_readEnd, bytes, sizeof bytes);
        _writer.join();
    }
    bool full() const {
        return static_cast<long>(desktop::Pipe::available(_readEnd)) >= ::fcntl(_readEnd.get(), F_GETPIPE_SZ);
    }

private:
    const desktop::Handle& _readEnd;
    std::atomic<bool> _filling{true};
    std::thread _writer;
};

// A runaway script no interruption reaches still ends 1.5 s after the
// request when the standard output is a full pipe: the line that says so is
// left out rather than waited for.
TEST_F(SimulatorEnds, FullOutputPipeDoesNotHoldTheEndUp) {
    TempDir project;
    project.write("src/main.lua", "io.stderr:write('mark looping\\n')\nwhile true do end\n");
    desktop::Handle readEnd, writeEnd;
    ASSERT_TRUE(desktop::Pipe::create(readEnd, writeEnd));
    SimulatorProcess sim(project.path(), {}, writeEnd.get());
    ASSERT_FALSE(sim.waitForLine("mark looping").empty()) << sim.log();
    PipeFiller filler(readEnd, writeEnd);
    ASSERT_TRUE(simtest::waitUntil([&] { return filler.full(); }));
    ::kill(sim.pid(), SIGTERM);
    expectEnds(sim, 1);
}

TEST_F(SimulatorEnds, EntryScriptThatRefusesTheLaunchIsNamed) {
    for (const char* main : {"return true\n", "return 2\n"}) {
        SCOPED_TRACE(main);
        TempDir project;
        project.write("src/main.lua", main);
        SimulatorProcess sim(project.path());
        ASSERT_TRUE(sim.ended());
        EXPECT_EQ(sim.exitCode(), 1u);
        EXPECT_TRUE(hasLine(sim.log(), "The entry script " + project.path() +
                                           "src/main.lua returned true or a nonzero number: the launch fails and "
                                           "the simulator ends"))
            << sim.log();
    }
}

// Asks the window to close as a window manager does when its close button
// is pressed (the WM_DELETE_WINDOW protocol).
void closeWindow(const std::string& id) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(id);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
}

// Destroys the window from outside, as `xdotool windowclose` does.
void destroyWindow(const std::string& id) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XDestroyWindow(display, std::stoul(id));
    XSync(display, False);
    XCloseDisplay(display);
}

// The processes whose command line holds the text.
int processesWith(const std::string& text) {
    int count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        count += commandLine(entry.path()).find(text) != std::string::npos;
    }
    return count;
}

// Runs only under the virtual display of the test "simulator/window".
class WindowEnds : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display) << "needs a display";
    }
};

TEST_F(WindowEnds, ClosingTheWindowEndsARunawayScript) {
    const auto close = [](SimulatorProcess& sim) {
        ASSERT_FALSE(sim.window().empty());
        closeWindow(sim.window());
    };
    expectRunawayEnds(kLoopInMain, close);
    expectRunawayEnds(kInterpretedLoopInTick, close);
}

// The window destroyed from outside while the main thread is in a script,
// running on or waiting for a command, is taken as a close is, a few times
// over: the script is interrupted, or the process ends after the grace.
TEST_F(WindowEnds, DestroyingTheWindowEndsARunawayScript) {
    const auto destroy = [](SimulatorProcess& sim) {
        ASSERT_FALSE(sim.window().empty());
        destroyWindow(sim.window());
    };
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        for (const Runaway* runaway : {&kInterpretedLoopInTick, &kCompiledLoopInTick, &kCommandInTick})
            expectRunawayEnds(*runaway, destroy);
    }
}

// A relaunch stays the program that was started, as a terminal sees it: the
// same process, in its process group, that a Ctrl-C ends and whose status
// is the relaunched game's.
TEST_F(WindowEnds, RelaunchStaysTheProgramThatWasStarted) {
    TempDir project;
    // A launch after the first fails when the project asks for it.
    project.write("src/main.lua", R"(
if io.open('launched') and io.open('fail-relaunch') then return true end
io.open('launched', 'w'):close()
local director = mg.Director:getInstance()
director:runWithScene(mg.Scene:create())
print('mark ready')
)");
    const auto relaunched = [](SimulatorProcess& sim) {
        ASSERT_FALSE(sim.waitForLine("[LUA-print] mark ready").empty()) << sim.log();
        ASSERT_FALSE(sim.window().empty()) << sim.log();
        simtest::run("xdotool windowfocus --sync " + sim.window() + " key F5");
        ASSERT_FALSE(sim.waitForLine("SimulatorWin::openNewPlayerWithProjectConfig(): ").empty()) << sim.log();
    };
    {
        // Named from the folder above it: the relaunch, which starts in the project's, finds it too.
        const std::filesystem::path folder = std::filesystem::path(project.path()).parent_path();
        const auto here = std::filesystem::current_path();
        std::filesystem::current_path(folder.parent_path());
        SimulatorProcess sim(folder.filename().string());
        std::filesystem::current_path(here);
        ASSERT_NO_FATAL_FAILURE(relaunched(sim));
        // The relaunched game writes to the same log, from the same process.
        ASSERT_TRUE(simtest::waitUntil([&] {
            const std::string log = sim.log();
            return log.find("mark ready") != log.rfind("mark ready");
        })) << sim.log();
        EXPECT_FALSE(sim.ended(std::chrono::milliseconds(0))) << sim.log();
        EXPECT_EQ(processesWith(project.path()), 1);
        ::kill(-sim.pid(), SIGINT);  // as a terminal's Ctrl-C
        ASSERT_NO_FATAL_FAILURE(expectEnds(sim, 0));
        EXPECT_EQ(processesWith(project.path()), 0);
    }
    project.write("fail-relaunch", "");
    std::filesystem::remove(project.path() + "launched");
    {
        SimulatorProcess sim(project.path());
        ASSERT_NO_FATAL_FAILURE(relaunched(sim));
        ASSERT_NO_FATAL_FAILURE(expectEnds(sim, 1));
        EXPECT_NE(sim.log().find("returned true or a nonzero number"), std::string::npos) << sim.log();
        EXPECT_EQ(processesWith(project.path()), 0);
    }
}

// The relaunched game's standard error goes where the first run's went, as
// its standard output does.
TEST_F(WindowEnds, RelaunchKeepsTheStandardError) {
    TempDir project, out;
    project.write("src/main.lua", R"(
local director = mg.Director:getInstance()
director:runWithScene(mg.Scene:create())
local run = io.open('launched') and 2 or 1
io.open('launched', 'w'):close()
io.stderr:write('mark error ' .. run .. '\n')
print('mark ready ' .. run)
)");
    const std::string outPath = out.path() + "out.txt";
    const int output = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(output, 0);
    SimulatorProcess sim(project.path(), {}, output);
    ::close(output);
    ASSERT_TRUE(simtest::waitUntil([&] { return simtest::readFile(outPath).find("mark ready 1") != std::string::npos; }));
    ASSERT_FALSE(sim.window().empty()) << sim.log();
    simtest::run("xdotool windowfocus --sync " + sim.window() + " key F5");
    ASSERT_TRUE(simtest::waitUntil([&] { return simtest::readFile(outPath).find("mark ready 2") != std::string::npos; }))
        << simtest::readFile(outPath);
    EXPECT_TRUE(simtest::waitUntil([&] { return hasLine(sim.log(), "mark error 2"); })) << sim.log();
    EXPECT_TRUE(hasLine(sim.log(), "mark error 1")) << sim.log();
}

// A request to end that comes between F5 and the relaunch (while the ending
// game's exit handler runs) ends the program: the game does not start again.
TEST_F(WindowEnds, RequestDuringTheRelaunchEndsTheProgram) {
    TempDir project;
    project.write("src/main.lua", R"(
local director = mg.Director:getInstance()
local scene = mg.Scene:create()
scene:registerScriptHandler(function(event)
    if event ~= 'exit' then return end
    print('mark exit')
    local until_ = os.clock() + 1
    while os.clock() < until_ do end
end)
director:runWithScene(scene)
print('mark ready')
)");
    SimulatorProcess sim(project.path());
    ASSERT_FALSE(sim.waitForLine("[LUA-print] mark ready").empty()) << sim.log();
    ASSERT_FALSE(sim.window().empty()) << sim.log();
    simtest::run("xdotool windowfocus --sync " + sim.window() + " key F5");
    ASSERT_FALSE(sim.waitForLine("[LUA-print] mark exit").empty()) << sim.log();
    ::kill(sim.pid(), SIGINT);
    ASSERT_NO_FATAL_FAILURE(expectEnds(sim, 0));
    const std::string log = sim.log();
    EXPECT_EQ(log.find("mark ready"), log.rfind("mark ready")) << "the game started again:\n" << log;
}

// The window destroyed from outside ends the game as closing it does,
// whenever it goes: the scene's exit and cleanup handlers run, the status is
// 0, nothing is drawn into the window or read from it once it is gone, and
// nothing it owned is freed twice. The game draws in every frame, so that
// the window often goes while a frame is drawn.
TEST_F(WindowEnds, WindowDestroyedFromOutsideEndsAsAClose) {
    TempDir project;
    project.write("src/main.lua", R"(
local director = mg.Director:getInstance()
local scene = mg.Scene:create()
scene:registerScriptHandler(function(event) print('mark ' .. event) end)
scene:addChild(mg.LayerColor:create({r = 200, g = 40, b = 40, a = 255}))
for i = 1, 40 do
    local label = mg.Label:createWithSystemFont('drawn ' .. i, 'Arial', 24)
    label:setPosition(20 + (i % 8) * 110, 20 + math.floor(i / 8) * 100)
    scene:addChild(label)
end
local node = mg.GLNode:create()
node:registerScriptDrawHandler(function()
    gl.clearColor(0.1, 0.2, 0.3, 1)
end)
scene:addChild(node)
director:runWithScene(scene)
local frames = 0
director:getScheduler():scheduleScriptFunc(function()
    frames = frames + 1
    if frames == 1 then print('mark first frame') end
    if frames == 30 then print('mark later') end  -- half a second at 60 frames a second
end, 0, false)
)");
    struct Case {
        const char* name;
        const char* mark;  // the destroy comes once the log shows it
    } cases[] = {{"at the first frame", "[LUA-print] mark first frame"}, {"half a second on", "[LUA-print] mark later"}};
    for (const Case& test : cases) {
        for (int run = 1; run <= 5; ++run) {
            SCOPED_TRACE(std::string(test.name) + ", run " + std::to_string(run));
            SimulatorProcess sim(project.path());
            ASSERT_FALSE(sim.window().empty()) << sim.log();
            ASSERT_FALSE(sim.waitForLine(test.mark).empty()) << sim.log();
            ASSERT_NO_FATAL_FAILURE(destroyWindow(sim.window()));
            ASSERT_NO_FATAL_FAILURE(expectEnds(sim, 0));
            const std::string log = sim.log();
            EXPECT_TRUE(hasLine(log, "[LUA-print] mark exit")) << log;
            EXPECT_TRUE(hasLine(log, "[LUA-print] mark cleanup")) << log;
            EXPECT_EQ(log.find("[LUA ERROR]"), std::string::npos) << log;
            EXPECT_EQ(log.find(kEnded), std::string::npos) << log;
        }
    }
}

// The children of the process in the zombie state (ended, not reaped).
int zombieChildren(pid_t parent) {
    int count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
        std::istringstream fields(line.substr(line.rfind(')') + 1));
        char state = 0;
        long ppid = 0;
        if (fields >> state >> ppid && ppid == parent && state == 'Z') ++count;
    }
    return count;
}

// A command the game left running when it was relaunched is reaped once it
// ends, and only it: the relaunched game's own commands keep their exit
// statuses while one of the earlier run's still runs, also a command that
// has ended a while before it is waited for.
TEST_F(WindowEnds, ChildrenOfTheEarlierRunAreReaped) {
    TempDir project;
    project.write("src/main.lua", R"(
local director = mg.Director:getInstance()
director:runWithScene(mg.Scene:create())
local first = not io.open('launched')
io.open('launched', 'w'):close()
if first then
    ending = io.popen('sleep 0.5')  -- never closed
    lasting = io.popen('sleep 300.125')  -- never closed; runs on past the relaunched game's commands
else
    local command = io.popen('echo read; exit 3')
    command:read('*a')
    os.execute('sleep 1')  -- the command ends meanwhile, not waited for yet
    print('mark closed ' .. tostring(command:close()))
    print('mark status ' .. os.execute('sleep 0.2; exit 3'))
end
print('mark ready')
)");
    SimulatorProcess sim(project.path());
    ASSERT_FALSE(sim.waitForLine("[LUA-print] mark ready").empty()) << sim.log();
    ASSERT_FALSE(sim.window().empty()) << sim.log();
    simtest::run("xdotool windowfocus --sync " + sim.window() + " key F5");
    EXPECT_EQ(sim.waitForLine("[LUA-print] mark closed"), "[LUA-print] mark closed true") << sim.log();
    EXPECT_EQ(sim.waitForLine("[LUA-print] mark status"), "[LUA-print] mark status 768") << sim.log();
    EXPECT_FALSE(processesRunning("sleep 300.125").empty()) << "the earlier run's lasting command has ended";
    EXPECT_TRUE(simtest::waitUntil([&] { return zombieChildren(sim.pid()) == 0; }, std::chrono::seconds(5)))
        << "the earlier run's command is left a zombie";
    EXPECT_FALSE(sim.ended(std::chrono::milliseconds(0))) << sim.log();
}

}  // namespace
