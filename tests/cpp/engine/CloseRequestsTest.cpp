// A request to end interrupts a running script on the thread that runs it,
// wherever the signal landed.
#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/base/ScriptInterrupt.h"
#include "engine/view/CloseRequests.h"
#include "tests/cpp/support/ChildProcess.h"

namespace {

pthread_t g_scriptThread;
std::atomic<int> g_onScriptThread{0}, g_elsewhere{0};

void interrupt() { (pthread_equal(pthread_self(), g_scriptThread) ? g_onScriptThread : g_elsewhere).fetch_add(1); }
void takeBack() {}

// In a child of its own: the requests are installed once per process.
TEST(CloseRequests, ScriptIsInterruptedOnItsOwnThread) {
    runInChild([] {
        g_scriptThread = pthread_self();
        mg::scriptinterrupt::setHandlers(interrupt, takeBack);
        mg::closerequests::install();
        // SIGTERM lands on another thread, as a signal to the process may.
        std::thread([] { pthread_kill(pthread_self(), SIGTERM); }).join();
        // The script runs on, away from the loop, until it is interrupted.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (g_onScriptThread.load() + g_elsewhere.load() == 0 && std::chrono::steady_clock::now() < end) {
        }
        EXPECT_EQ(g_elsewhere.load(), 0);
        EXPECT_EQ(g_onScriptThread.load(), 1);
        EXPECT_TRUE(mg::closerequests::take());
    });
}

bool interruptionPending() {
    sigset_t pending;
    sigpending(&pending);
    return sigismember(&pending, SIGRTMIN) == 1;
}

// An interruption sent for a request the loop has taken since interrupts
// nothing: the script of the next request runs its 0.2 s first.
TEST(CloseRequests, StaleInterruptionInterruptsNothing) {
    runInChild([] {
        using Clock = std::chrono::steady_clock;
        g_scriptThread = pthread_self();
        mg::scriptinterrupt::setHandlers(interrupt, takeBack);
        mg::closerequests::install();
        // The script thread holds the watch's signal off, so that it comes late.
        sigset_t interruption;
        sigemptyset(&interruption);
        sigaddset(&interruption, SIGRTMIN);
        pthread_sigmask(SIG_BLOCK, &interruption, nullptr);
        ::raise(SIGTERM);
        const auto bound = Clock::now() + std::chrono::seconds(10);
        while (!interruptionPending() && Clock::now() < bound) {
        }
        ASSERT_TRUE(interruptionPending());
        ASSERT_TRUE(mg::closerequests::take());
        ::raise(SIGTERM);  // a new request
        const auto asked = Clock::now();
        pthread_sigmask(SIG_UNBLOCK, &interruption, nullptr);  // the stale signal lands now
        EXPECT_EQ(g_onScriptThread.load(), 0);
        while (g_onScriptThread.load() == 0 && Clock::now() < bound + std::chrono::seconds(10)) {
        }
        EXPECT_EQ(g_onScriptThread.load(), 1);
        EXPECT_GE(Clock::now() - asked, std::chrono::milliseconds(mg::closerequests::kInterruptMilliseconds));
        EXPECT_TRUE(mg::closerequests::take());
    });
}

}  // namespace
