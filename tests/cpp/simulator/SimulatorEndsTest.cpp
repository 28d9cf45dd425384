// Every simulator a test starts, relaunched ones too, ends with the test.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/cpp/support/SimulatorProcess.h"
#include "tests/cpp/support/TempDir.h"

namespace {

using simtest::SimulatorProcess;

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
