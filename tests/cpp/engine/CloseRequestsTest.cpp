// A request to end interrupts a running script on the thread that runs it,
// wherever the signal landed; only the scripts' time counts.
#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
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
        mg::scriptinterrupt::Run script;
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
        mg::scriptinterrupt::Run script;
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

using Clock = std::chrono::steady_clock;

// Works for the time without running a script, as the engine does.
void engineWork(std::chrono::milliseconds length) {
    const auto end = Clock::now() + length;
    while (Clock::now() < end) {
    }
}

// The running script is interrupted, on its own thread, once it has run for
// the delay since from; the loop then takes the request.
void expectInterruptedAfterTheDelay(Clock::time_point from) {
    while (g_onScriptThread.load() == 0 && Clock::now() < from + std::chrono::seconds(30)) {
    }
    EXPECT_EQ(g_onScriptThread.load(), 1);
    EXPECT_GE(Clock::now() - from, std::chrono::milliseconds(mg::closerequests::kInterruptMilliseconds));
    EXPECT_EQ(g_elsewhere.load(), 0);
    EXPECT_TRUE(mg::closerequests::take());
}

// A request that comes while the engine works is not taken for the
// script's: a script interrupted is one that has itself run for 0.2 s since
// the request came, and engine work, however long, does not end the process.
TEST(CloseRequests, OnlyTheScriptsTimeCounts) {
    runInChild([] {
        g_scriptThread = pthread_self();
        mg::scriptinterrupt::setHandlers(interrupt, takeBack);
        mg::closerequests::install();
        ::raise(SIGTERM);
        engineWork(std::chrono::milliseconds(mg::closerequests::kGraceMilliseconds + 500));
        // Short scripts that together run longer than the delay, each one shorter.
        const auto part = std::chrono::milliseconds(mg::closerequests::kInterruptMilliseconds / 4);
        for (int i = 0; i < 6; ++i) {
            {
                mg::scriptinterrupt::Run script;
                engineWork(part);
            }
            engineWork(part);
        }
        EXPECT_EQ(g_onScriptThread.load(), 0);
        // A script that runs on is interrupted once it has run for the delay.
        mg::scriptinterrupt::Run script;
        expectInterruptedAfterTheDelay(Clock::now());
    });
}

// A script that was running when the request came (timed until then by
// the watch's tick, not the clock) is interrupted once it has run for the
// delay since the request: neither at once nor never.
TEST(CloseRequests, ScriptRunningBeforeTheRequestIsInterruptedAfterTheDelay) {
    runInChild([] {
        g_scriptThread = pthread_self();
        mg::scriptinterrupt::setHandlers(interrupt, takeBack);
        mg::closerequests::install();
        mg::scriptinterrupt::Run script;
        engineWork(std::chrono::milliseconds(mg::closerequests::kInterruptMilliseconds * 2));
        EXPECT_EQ(g_onScriptThread.load(), 0);
        const auto asked = Clock::now();
        std::thread([] { pthread_kill(pthread_self(), SIGTERM); }).join();
        expectInterruptedAfterTheDelay(asked);
    });
}

// A script that no interruption stops ends the process once scripts have run
// for the grace since the request; the engine's work before does not count.
TEST(CloseRequests, GraceCountsOnlyWhileAScriptRuns) {
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        mg::scriptinterrupt::setHandlers(interrupt, takeBack);
        mg::closerequests::install();
        ::raise(SIGTERM);
        engineWork(std::chrono::milliseconds(mg::closerequests::kGraceMilliseconds + 500));
        mg::scriptinterrupt::Run script;
        const int64_t start = mg::scriptinterrupt::now();
        if (::write(started[1], &start, sizeof start) != sizeof start) _exit(3);
        while (g_elsewhere.load() >= 0) {  // a loop no interruption stops
        }
        _exit(0);
    }
    ::close(started[1]);
    int64_t start = 0;
    const bool alive = ::read(started[0], &start, sizeof start) == sizeof start;
    ::close(started[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    const int64_t ended = mg::scriptinterrupt::now();
    EXPECT_TRUE(alive) << "ended while the engine worked";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    if (alive) {
        EXPECT_GE(ended - start, int64_t(mg::closerequests::kGraceMilliseconds) * 1000000)
            << "ended before the script had run for the grace";
    }
}

}  // namespace
