// How the simulator ends: SIGTERM, SIGINT and closing the window end it
// also while a script runs on, an entry script that refuses the launch is
// named, and every simulator a test starts, relaunched ones too, ends with
// the test.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/cpp/support/SimulatorProcess.h"
#include "tests/cpp/support/TempDir.h"

namespace {

using simtest::SimulatorProcess;

// A script that says it loops, then loops. The JIT compiler turns an empty
// loop into machine code, which no interruption reaches, unless it is off.
struct Runaway {
    const char* name;
    const char* main;
    const char* error;  // the end of the script error the interruption raises; null when the process is ended
};

const Runaway kLoopInMain = {"loop in main.lua", "print('mark looping')\nwhile true do end\n", nullptr};
const Runaway kInterpretedLoopInMain = {"interpreted loop in main.lua",
                                        "jit.off()\nprint('mark looping')\nwhile true do end\n",
                                        "src/main.lua\"]:3: interrupted"};
const Runaway kInterpretedLoopInTick = {"interpreted loop in a scheduled function", R"(jit.off()
local director = mg.Director:getInstance()
director:runWithScene(mg.Scene:create())
director:getScheduler():scheduleScriptFunc(function()
    print('mark looping')
    while true do end
end, 0, false)
)",
                                        "src/main.lua\"]:6: interrupted"};

const char kEnded[] = "The running script did not stop within 1500 ms of the request to end: the process ends now";

bool hasLine(const std::string& log, const std::string& line) {
    return ("\n" + log).find("\n" + line + "\n") != std::string::npos;
}

// Starts the runaway script, asks the simulator to end with `ask` once the
// script loops, and checks that the process ended as the script allows:
// the loop ends after the script error "interrupted", or, for a loop no
// interruption reaches, the process ends with status 1 after a line saying so.
void expectRunawayEnds(const Runaway& runaway, const std::function<void(SimulatorProcess&)>& ask) {
    SCOPED_TRACE(runaway.name);
    TempDir project;
    project.write("src/main.lua", runaway.main);
    SimulatorProcess sim(project.path());
    ASSERT_TRUE(sim.started());
    ASSERT_FALSE(sim.waitForLine("[LUA-print] mark looping").empty()) << sim.log();
    ask(sim);
    // Shortly after; the bound only tells a hang from a loaded machine.
    ASSERT_TRUE(sim.ended(std::chrono::seconds(30))) << "still running:\n" << sim.log();
    const std::string log = sim.log();
    if (runaway.error) {
        EXPECT_EQ(sim.exitCode(), 0u) << log;
        EXPECT_NE(log.find(std::string(runaway.error) + "\n"), std::string::npos) << log;
        EXPECT_EQ(log.find(kEnded), std::string::npos) << log;
    } else {
        EXPECT_EQ(sim.exitCode(), 1u) << log;
        EXPECT_TRUE(hasLine(log, kEnded)) << log;
    }
}

class SimulatorEnds : public ::testing::Test {
protected:
    void SetUp() override { unsetenv("DISPLAY"); }
};

TEST_F(SimulatorEnds, SignalsEndARunawayScript) {
    const auto signal = [](int number) { return [number](SimulatorProcess& sim) { ::kill(sim.pid(), number); }; };
    expectRunawayEnds(kLoopInMain, signal(SIGTERM));
    expectRunawayEnds(kInterpretedLoopInMain, signal(SIGTERM));
    expectRunawayEnds(kInterpretedLoopInTick, signal(SIGINT));
    expectRunawayEnds(kLoopInMain, signal(SIGINT));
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

// The processes whose command line holds the text.
int processesWith(const std::string& text) {
    int count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        std::ifstream file(entry.path() / "cmdline", std::ios::binary);
        const std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        count += line.find(text) != std::string::npos;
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

TEST_F(WindowEnds, RelaunchedSimulatorsEndWithTheTest) {
    TempDir project;
    project.write("src/main.lua", R"(
local director = mg.Director:getInstance()
director:runWithScene(mg.Scene:create())
print('mark ready')
)");
    {
        SimulatorProcess sim(project.path());
        ASSERT_FALSE(sim.waitForLine("[LUA-print] mark ready").empty()) << sim.log();
        ASSERT_FALSE(sim.window().empty()) << sim.log();
        simtest::run("xdotool windowfocus --sync " + sim.window() + " key F5");
        // The new simulator writes to the same log.
        ASSERT_TRUE(simtest::waitUntil([&] {
            const std::string log = sim.log();
            return log.find("mark ready") != log.rfind("mark ready");
        })) << sim.log();
        EXPECT_TRUE(sim.ended()) << "the relaunch ends the simulator it relaunches";
        EXPECT_EQ(processesWith(project.path()), 1);
    }
    EXPECT_EQ(processesWith(project.path()), 0);
}

}  // namespace
