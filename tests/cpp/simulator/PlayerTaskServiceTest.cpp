/*
 * Runs real child processes through the player's task service and checks what each task reports:
 * its captured output, its exit code, its move from idle to running to completed, and the number
 * of completion events it raises. Each test starts with a fresh service and creates tasks by name.
 * It then pumps director frames with frame(), which drives the polling, and drains the autorelease
 * pool with endFrame(), so a task must be kept alive by the service itself. Waits for a child give
 * up after 60 seconds. Fail points force pipe failures, and a log capture lets tests match the
 * exact lines that were written.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "tests/cpp/support/LogCapture.h"
#include "tests/cpp/support/TempDir.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventCustom.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerCustom.h"
#include "engine/runtime/Scheduler.h"
#include "desktop/TerminalLauncher.h"
#include "desktop/FailPoint.h"
#include "simulator/player/PlayerTaskServiceWin.h"
#include "simulator/player/PlayerTaskWin.h"

namespace {

using player::PlayerTask;
using player::PlayerTaskState;
using desktop::FailPoint;

class PlayerTaskServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fail point armed by an earlier test would otherwise make this test's pipes fail.
        FailPoint::reset();
        // A new service for each test keeps task names from clashing, since makeTask refuses a
        // name that already exists.
        service = std::make_unique<player::PlayerTaskServiceWin>(nullptr);
    }
    void TearDown() override {
        // The service is destroyed first, which ends any running child (see
        // ServiceEndTerminatesItsTasks). This happens while the pool and the listeners still
        // exist.
        service.reset();
        endFrame();
        auto* dispatcher = mg::Director::getInstance()->getEventDispatcher();
        // The dispatcher comes from the director instance and outlives the fixture. Listeners left
        // attached would go on counting events of later tests that use the same name.
        for (auto* listener : listeners) dispatcher->removeEventListener(listener);
        FailPoint::reset();
    }

    // When a wait for a child gives up: a hang, not a slow machine.
    static std::chrono::steady_clock::time_point bound() {
        return std::chrono::steady_clock::now() + std::chrono::seconds(60);
    }
    // Does what the end of a frame does: objects held only by the autorelease pool are freed here.
    static void endFrame() { mg::PoolManager::getInstance()->getCurrentPool()->clear(); }
    // One main-loop pass, which runs the scheduled updates that poll the running tasks.
    static void frame() { mg::Director::getInstance()->mainLoop(); }
    // Frames until the task completes; the bound only tells a hang from a loaded machine.
    static void runUntilCompleted(PlayerTask* task) {
        for (const auto end = bound(); !task->stateIsCompleted() && std::chrono::steady_clock::now() < end;) {
            frame();
            // Sleeps only while the child is still going, so a finished task costs no extra delay,
            // and the 2 ms pause keeps the loop from spinning.
            if (!task->stateIsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // An ASSERT in a helper leaves only the helper. The failure is still recorded, but the
        // calling test carries on.
        ASSERT_TRUE(task->stateIsCompleted());
    }
    // Counts the completion events of a task name.
    int* countEvents(const std::string& name, std::function<void()> also = {}) {
        // The counter is shared between the listener lambda and the counters member. The returned
        // raw pointer therefore stays valid until the fixture is destroyed.
        auto counter = std::make_shared<int>(0);
        counters.push_back(counter);
        listeners.push_back(mg::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            name, [counter, also](mg::EventCustom* event) {
                // Every completion event counted here must carry no user data.
                EXPECT_EQ(event->getUserData(), nullptr);
                ++*counter;
                // The extra action runs inside the dispatch, so a test can act on the service from
                // within the task's own completion event.
                if (also) also();
            }));
        return counter.get();
    }
    // Each finished task writes one line made of "CMD: " followed by its output. Tests compare the
    // whole list of these lines, so an extra or a missing line shows up.
    std::vector<std::string> cmdLines() const {
        std::vector<std::string> out;
        for (const auto& line : log.lines())
            if (line.compare(0, 5, "CMD: ") == 0) out.push_back(line);
        return out;
    }
    // Only an exact whole-line match counts.
    bool logged(const std::string& line) const {
        for (const auto& l : log.lines())
            if (l == line) return true;
        return false;
    }

    LogCapture log;
    std::unique_ptr<player::PlayerTaskServiceWin> service;
    std::vector<mg::EventListenerCustom*> listeners;
    std::vector<std::shared_ptr<int>> counters;
};

// A shell prints one line and exits with 3. The test checks that the output, the exit code and
// exactly one event all arrive.
TEST_F(PlayerTaskServiceTest, ChildOutputExitCodeAndOneEvent) {
    int* events = countEvents("build");
    PlayerTask* task = service->makeTask("build", "/bin/sh", "-c \"echo built; exit 3\"");
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(task->stateIsIdle());
    endFrame();  // the service keeps the task beyond the frame that made it
    ASSERT_EQ(service->findTask("build"), task);
    ASSERT_TRUE(task->run());
    EXPECT_TRUE(task->stateIsRunning());
    runUntilCompleted(task);
    EXPECT_EQ(task->getOutput(), "built\n");
    EXPECT_EQ(task->getResultCode(), 3);
    EXPECT_EQ(*events, 1);
    EXPECT_EQ(cmdLines(), std::vector<std::string>{"CMD: built\n"});
    // A further frame after completion must not raise the event again.
    frame();
    EXPECT_EQ(*events, 1);

    // A completed task cannot be started again: run() refuses and logs why.
    EXPECT_FALSE(task->run());
    EXPECT_TRUE(logged("PlayerTaskWin::run() - task is not idle"));
}

// Each case fails before any child runs, either because the path cannot be executed or because a
// forced pipe failure occurs.
TEST_F(PlayerTaskServiceTest, FailedStartsCompleteWithAnEvent) {
    struct Case {
        const char* name;
        const char* path;
        bool failPipe;
        // The number of PipeCreate calls that succeed before the armed failure. 0 fails the first
        // pipe and 1 fails the second, yet both cases expect the same logged line.
        unsigned skip;
        std::string line;
    };
    const Case cases[] = {
        {"missing", "/nonexistent/tool", false, 0,
         "PlayerTaskWin::run() - create process failed, for execute /nonexistent/tool"},
        {"outpipe", "/bin/true", true, 0, "PlayerTaskWin::run() - create stdout handle failed, for execute /bin/true"},
        {"inpipe", "/bin/true", true, 1, "PlayerTaskWin::run() - create stdout handle failed, for execute /bin/true"},
    };
    for (const auto& c : cases) {
        // Each case starts with an empty log, so logged() and cmdLines() see only this case's
        // lines.
        log.clear();
        int* events = countEvents(c.name);
        if (c.failPipe) FailPoint::arm(FailPoint::Op::PipeCreate, 24, c.skip);
        PlayerTask* task = service->makeTask(c.name, c.path, "");
        // A failed start still completes the task, with result code 0 and exactly one completion
        // event, so a listener hears about every attempted run.
        EXPECT_FALSE(task->run()) << c.name;
        EXPECT_TRUE(task->stateIsCompleted());
        EXPECT_EQ(task->getResultCode(), 0);
        EXPECT_EQ(*events, 1);
        EXPECT_TRUE(logged(c.line)) << c.name;
        // Even a failed start writes its CMD line, with empty output.
        EXPECT_EQ(cmdLines(), std::vector<std::string>{"CMD: "});
    }
}

// Terminating a child that is still sleeping must complete the task with result code -1.
TEST_F(PlayerTaskServiceTest, TerminateEndsTheChild) {
    int* events = countEvents("sleeper");
    PlayerTask* task = service->makeTask("sleeper", "/bin/sh", "-c \"echo started; sleep 30\"");
    ASSERT_TRUE(task->run());
    // Waits for the first output so the child is known to be running before it is terminated.
    for (const auto end = bound(); task->getOutput().empty() && std::chrono::steady_clock::now() < end;) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(task->getOutput(), "started\n");
    task->terminate();
    // No frame runs between terminate() and these checks, so the state, the result and the event
    // are all set inside terminate() itself.
    EXPECT_TRUE(task->stateIsCompleted());
    EXPECT_EQ(task->getResultCode(), -1);
    EXPECT_EQ(*events, 1);
    // After termination the polling stops: two more frames neither repeat the event nor grow the
    // lifetime.
    const float lifetime = task->getLifetime();
    frame();
    frame();
    EXPECT_EQ(*events, 1);
    EXPECT_EQ(task->getLifetime(), lifetime);
    EXPECT_FALSE(task->run());
}

TEST_F(PlayerTaskServiceTest, LifetimeSumsThePollIntervals) {
    PlayerTask* task = service->makeTask("idle", "/bin/sleep", "30");
    ASSERT_TRUE(task->run());
    auto* scheduler = mg::Director::getInstance()->getScheduler();
    // Calls the scheduler directly with fixed deltas, so the lifetime is exact: 0.016 + 0.017 +
    // 0.016 = 0.049 seconds.
    for (float dt : {0.016f, 0.017f, 0.016f}) scheduler->update(dt);
    EXPECT_NEAR(task->getLifetime(), 0.049f, 1e-6);
    // sleep 30 is still running after these three updates.
    EXPECT_TRUE(task->stateIsRunning());
}

TEST_F(PlayerTaskServiceTest, ServiceTable) {
    PlayerTask* first = service->makeTask("t", "/bin/true", "");
    log.clear();
    // A taken name is refused with null and an assertion line, and the table still maps it to the
    // first task.
    EXPECT_EQ(service->makeTask("t", "/bin/false", ""), nullptr);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Assert failed: Task already exists."});
    EXPECT_EQ(service->findTask("t"), first);
    EXPECT_EQ(service->findTask("absent"), nullptr);
    // An unknown name must be accepted without failing.
    service->discardTask("absent");

    // Discarding a running task ends it first.
    PlayerTask* running = service->makeTask("running", "/bin/sleep", "30");
    // The extra retain keeps the task alive after discardTask lets go of it, so its result can
    // still be read. It is released at the end of the test.
    running->retain();
    int* events = countEvents("running");
    ASSERT_TRUE(running->run());
    service->discardTask("running");
    EXPECT_EQ(service->findTask("running"), nullptr);
    // -1 is the same result that terminate() gives.
    EXPECT_EQ(running->getResultCode(), -1);
    EXPECT_EQ(*events, 1);

    // A completed one is only let go of; its end is announced once more.
    PlayerTask* done = service->makeTask("done", "/bin/sh", "-c \"exit 4\"");
    done->retain();
    ASSERT_TRUE(done->run());
    runUntilCompleted(done);
    service->discardTask("done");
    EXPECT_EQ(service->findTask("done"), nullptr);
    // The exit code of 4 survives the discard.
    EXPECT_EQ(done->getResultCode(), 4);
    done->release();
    running->release();
    // Drains the pool so the released tasks are freed within this test.
    endFrame();
}

// Destroying the service must terminate a task it still holds. The retain lets the test read the
// result afterwards.
TEST_F(PlayerTaskServiceTest, ServiceEndTerminatesItsTasks) {
    PlayerTask* task = service->makeTask("long", "/bin/sleep", "30");
    task->retain();
    ASSERT_TRUE(task->run());
    // After draining, the task is kept only by the service and the retain.
    endFrame();
    service.reset();
    EXPECT_TRUE(task->stateIsCompleted());
    EXPECT_EQ(task->getResultCode(), -1);
    task->release();
}

// A listener that discards the very task whose end it is handling must leave the dispatch and the
// table working.
TEST_F(PlayerTaskServiceTest, ListenerMayDiscardTheTaskThatEnded) {
    countEvents("self", [this] { service->discardTask("self"); });
    PlayerTask* task = service->makeTask("self", "/bin/sh", "-c \"exit 0\"");
    endFrame();
    ASSERT_TRUE(task->run());
    // The task leaves the table only through the listener, so this loop waits for the event to
    // have fired.
    for (const auto end = bound(); service->findTask("self") && std::chrono::steady_clock::now() < end;) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(service->findTask("self"), nullptr);
}

TEST_F(PlayerTaskServiceTest, LargeOutputIsCappedWhileTheChildRunsToItsEnd) {
    PlayerTask* task =
        service->makeTask("big", "/bin/sh", "-c \"head -c 1000000 /dev/zero | tr '\\000' x; echo; exit 5\"");
    ASSERT_TRUE(task->run());
    runUntilCompleted(task);
    EXPECT_EQ(task->getResultCode(), 5);
    const std::string output = task->getOutput();
    // Capture may run past OUTPUT_LIMIT, but by no more than 4095 * 3 bytes.
    EXPECT_GT(output.size(), player::PlayerTaskWin::OUTPUT_LIMIT);
    EXPECT_LE(output.size(), player::PlayerTaskWin::OUTPUT_LIMIT + 4095 * 3);
    // Only 'x' characters remain, so the trailing newline was cut off together with the rest.
    EXPECT_EQ(output.find_first_not_of('x'), std::string::npos);
}

TEST_F(PlayerTaskServiceTest, OutputArrivesAsUtf8) {
    PlayerTask* task = service->makeTask("text", "/usr/bin/printf", "\"\\342\\202\\254 \\377.\"");
    ASSERT_TRUE(task->run());
    runUntilCompleted(task);
    // The valid multi-byte sequence arrives unchanged, while the stray byte \377 is replaced by a
    // three-byte sequence.
    EXPECT_EQ(task->getOutput(), "\xE2\x82\xAC \xEF\xBF\xBD.");
}

TEST_F(PlayerTaskServiceTest, ConsoleGetsTheProgramAsAnArgumentNeverAsShellText) {
    TempDir dir;
    // The program name holds a space and a semicolon. Any shell that parsed the name as text would
    // also run the touch command.
    const std::string program = dir.write("my tool;touch mg-injected", "");
    const std::string result = dir.path() + "args";
    {
        std::ofstream script(program);
        // The script writes each argument followed by '|' to a temporary file and then renames it,
        // so the reading loop never sees a half-written file.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s|' \"$a\"; done > '" << result << ".tmp'\nmv '" << result
               << ".tmp' '" << result << "'\n";
    }
    ::chmod(program.c_str(), 0755);
    auto saved = desktop::TerminalLauncher::getTerminal();
    // The terminal is swapped for env, which runs the command it is given with SHELL set. The
    // saved terminal is restored right after the call.
    desktop::TerminalLauncher::setTerminal({"/usr/bin/env", "SHELL=/bin/true"});

    // A quoted pair and $(id) must both reach the program literally.
    PlayerTask* task = service->makeTask("console", program, "one \"two words\" $(id)");
    task->openInConsole();
    desktop::TerminalLauncher::setTerminal(saved);
    // Opening in a console does not run the task, so it stays idle.
    EXPECT_TRUE(task->stateIsIdle());

    std::string args;
    for (const auto end = bound(); args.empty() && std::chrono::steady_clock::now() < end;) {
        std::ifstream in(result);
        std::stringstream text;
        text << in.rdbuf();
        args = text.str();
        if (args.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The quotes grouped two words, and $(id) arrived as plain text, so nothing was expanded.
    EXPECT_EQ(args, "one|two words|$(id)|");
    // Nothing named mg-injected exists in the working directory, so the semicolon in the program
    // name ran no command.
    EXPECT_NE(::access("mg-injected", F_OK), 0);
}

}  // namespace
