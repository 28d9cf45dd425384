#include "engine/view/CloseRequests.h"

#include <GLFW/glfw3.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <thread>

#include "engine/base/ScriptInterrupt.h"
#include "engine/base/SignalMask.h"
#include "desktop/ShellCommand.h"

// GLFW's native access on X11 (its header would also need the Xrandr headers).
extern "C" Display* glfwGetX11Display(void);
extern "C" Window glfwGetX11Window(GLFWwindow* window);

namespace mg::closerequests {
namespace {

using Clock = std::chrono::steady_clock;

// How long the main thread may stay away from its loop before the watch
// looks for a close of the window itself, and how often it looks.
constexpr auto kAway = std::chrono::milliseconds(250);
constexpr auto kTick = std::chrono::milliseconds(50);

std::atomic<bool> g_pending{false};
std::atomic<bool> g_asked{false};
std::atomic<bool> g_ended{false};     // the loop has ended
std::atomic<int64_t> g_endedAfter{0};  // the scripts' time run then (see scriptinterrupt::timeRunUntil)
std::atomic<unsigned> g_afterEnd{0};  // counts the requests since
// The request pending: when it came (steady clock, nanoseconds) and the scripts' time run then.
std::atomic<int64_t> g_askedAt{0};
std::atomic<int64_t> g_askedAfter{0};
std::atomic<int64_t> g_lastTake{0};   // when the loop last called take, in ticks of Clock
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<unsigned>::is_always_lock_free &&
                  std::atomic<int64_t>::is_always_lock_free,
              "read in signal handlers");

constexpr int64_t kInterruptNanoseconds = int64_t(kInterruptMilliseconds) * 1000000;
constexpr int64_t kGraceNanoseconds = int64_t(kGraceMilliseconds) * 1000000;

// The thread that runs the scripts, and the signal through which the watch
// has it interrupt them; set once by install.
pthread_t g_scriptThread;
int g_interruptSignal = 0;

std::mutex g_watchMutex;  // guards g_window and g_watchDisplay while the watch reads a display
std::atomic<GLFWwindow*> g_window{nullptr};
// The watch's own connection to the X server, opened with the first window
// watched: the server tells it of each watched window's destruction
// whatever the main thread does, where the main thread's connection tells
// only the main thread's drawing (its errors) and reads.
Display* g_watchDisplay = nullptr;
// The X id of the window watched (or last watched), and that of one the X
// server said is gone (destroyed from outside); the X errors other than
// those go to the handler before.
std::atomic<unsigned long> g_xWindow{0};
std::atomic<unsigned long> g_goneWindow{0};
XErrorHandler g_otherXErrors = nullptr;

int64_t now() { return Clock::now().time_since_epoch().count(); }

// A request once the loop has ended is followed (interrupts the running
// script, ends the process after the grace) only when it is the second one
// since, or comes after the end handlers have run for kGraceMilliseconds: a
// single one lets them run to their end. A request counts from when it
// came, the first of those not taken yet.
void request() {
    g_asked.store(true);
    scriptinterrupt::timePrecisely();
    const int64_t at = scriptinterrupt::now();
    const int64_t run = scriptinterrupt::timeRunUntil(at);
    if (g_ended.load()) {
        const bool late = run - g_endedAfter.load() > kGraceNanoseconds;
        if (g_afterEnd.fetch_add(1) == 0 && !late) return;
    }
    if (!g_pending.load()) {
        g_askedAt.store(at);
        g_askedAfter.store(run);
    }
    g_pending.store(true);
}

// Whether the script running now has itself run for kInterruptMilliseconds
// since the request pending came.
bool runningScriptOverdue(int64_t at) {
    const int64_t since = scriptinterrupt::runningSince();
    if (since == 0 || !g_pending.load()) return false;
    return at - std::max(since, g_askedAt.load()) >= kInterruptNanoseconds;
}

// SIGINT and SIGTERM, on whichever thread they reach.
void onRequest(int) { request(); }

// The watch's signal, on the thread that runs the scripts: interrupts the
// running script while it is still one that has run on since the request.
void onInterrupt(int) {
    const int saved = errno;
    if (runningScriptOverdue(scriptinterrupt::now())) scriptinterrupt::request();
    errno = saved;
}

// Holds the watch's signal off the calling thread while it lives, so that
// its handler never runs in the middle of taking an interruption back.
class InterruptHeldOff {
public:
    InterruptHeldOff() {
        sigset_t set;
        sigemptyset(&set);
        if (g_interruptSignal) sigaddset(&set, g_interruptSignal);
        pthread_sigmask(SIG_BLOCK, &set, &_previous);
    }
    ~InterruptHeldOff() { pthread_sigmask(SIG_SETMASK, &_previous, nullptr); }
    InterruptHeldOff(const InterruptHeldOff&) = delete;
    InterruptHeldOff& operator=(const InterruptHeldOff&) = delete;

private:
    sigset_t _previous;
};

// A window destroyed from outside is closed: it is a request to end, once,
// as the window manager's close is, while it is watched.
void destroyedFromOutside(unsigned long id) {
    if (g_goneWindow.exchange(id) != id && g_window.load()) request();
}

// The errors of a window destroyed from outside tell that it is gone, also
// once it is no longer watched.
int onXError(Display* display, XErrorEvent* error) {
    const unsigned long id = error->resourceid;
    const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (gone && id != 0 && (id == g_xWindow.load() || id == g_goneWindow.load())) {
        destroyedFromOutside(id);
        return 0;
    }
    return g_otherXErrors ? g_otherXErrors(display, error) : 0;
}

// Puts onXError in place again: the window library puts the default handler
// back after the calls it watches itself.
void holdXErrors() {
    const XErrorHandler previous = XSetErrorHandler(onXError);
    if (previous != onXError) g_otherXErrors = previous;
}

struct CloseOf {
    Window window;
    Atom deleteWindow;
};

// A close the window manager asks of the window (the WM_DELETE_WINDOW protocol).
Bool isCloseOf(Display*, XEvent* event, XPointer arg) {
    const auto* close = reinterpret_cast<const CloseOf*>(arg);
    return event->type == ClientMessage && event->xclient.window == close->window && event->xclient.format == 32 &&
           static_cast<Atom>(event->xclient.data.l[0]) == close->deleteWindow;
}

// Takes a close of the watched window from its queue while the main thread is away.
bool windowClosed() {
    if (!g_window.load()) return false;
    std::lock_guard<std::mutex> lock(g_watchMutex);
    GLFWwindow* watched = g_window.load();
    Display* display = watched ? glfwGetX11Display() : nullptr;
    if (!display) return false;
    CloseOf close{glfwGetX11Window(watched), XInternAtom(display, "WM_DELETE_WINDOW", True)};
    XEvent event;
    return close.deleteWindow != None &&
           XCheckIfEvent(display, &event, isCloseOf, reinterpret_cast<XPointer>(&close)) == True;
}

// Takes what the server said on the watch's own connection; the watched
// window destroyed from outside is a request to end, at any moment.
void takeWindowDestroy() {
    std::lock_guard<std::mutex> lock(g_watchMutex);
    if (!g_watchDisplay) return;
    const unsigned long watched = g_window.load() ? g_xWindow.load() : 0;
    while (XPending(g_watchDisplay) > 0) {
        XEvent event;
        XNextEvent(g_watchDisplay, &event);
        if (event.type == DestroyNotify && watched != 0 && event.xdestroywindow.window == watched)
            destroyedFromOutside(watched);
    }
}

// Ends the process, and the commands the scripts wait for with it, after a
// line on the standard output, written there directly: the logger belongs
// to the main thread, and a full pipe must not hold the end up.
[[noreturn]] void endProcess() {
    char line[128];
    const int length = std::snprintf(
        line, sizeof line, "The running script did not stop within %d ms of the request to end: the process ends now\n",
        kGraceMilliseconds);
    pollfd out{STDOUT_FILENO, POLLOUT, 0};
    if (length > 0 && ::poll(&out, 1, 0) == 1 && (out.revents & POLLOUT) != 0 &&
        ::write(STDOUT_FILENO, line, static_cast<size_t>(length)) < 0) {
        // Nothing more to say.
    }
    desktop::ShellCommand::endRunning();
    _exit(1);
}

// Interrupts each script that has run on for kInterruptMilliseconds since
// the request pending came, and ends the process once scripts have run for
// kGraceMilliseconds since: the engine's own work (loading, drawing,
// teardown) does not count.
void watchLoop() {
    // The script last interrupted (its start) and the request it was interrupted for (when it came).
    int64_t interrupted = 0, interruptedFor = 0;
    for (;;) {
        std::this_thread::sleep_for(kTick);
        scriptinterrupt::tick(scriptinterrupt::now());
        const auto away = Clock::duration(now() - g_lastTake.load());
        if (!g_ended.load() && !g_pending.load() && away > kAway && windowClosed()) request();
        takeWindowDestroy();
        if (!g_pending.load() || !scriptinterrupt::available()) continue;
        const int64_t at = scriptinterrupt::now();
        const int64_t since = scriptinterrupt::runningSince();
        const int64_t askedAt = g_askedAt.load();
        if ((since != interrupted || askedAt != interruptedFor) && runningScriptOverdue(at)) {
            interrupted = since;
            interruptedFor = askedAt;
            pthread_kill(g_scriptThread, g_interruptSignal);
        }
        if (g_pending.load() && scriptinterrupt::timeRunUntil(at) - g_askedAfter.load() >= kGraceNanoseconds)
            endProcess();
    }
}

}  // namespace

void install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    g_lastTake.store(now());
    scriptinterrupt::tick(scriptinterrupt::now());
    g_scriptThread = pthread_self();
    g_interruptSignal = SIGRTMIN;
    // A request leaves the calls under way alone; the interruption breaks
    // off a wait in one, so that the script comes back to be interrupted.
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    action.sa_handler = onRequest;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    action.sa_flags = 0;
    action.sa_handler = onInterrupt;
    sigaction(g_interruptSignal, &action, nullptr);
    // A fork finds the display free of the watch.
    pthread_atfork([] { g_watchMutex.lock(); }, [] { g_watchMutex.unlock(); }, [] { g_watchMutex.unlock(); });
    SignalMask::startThread(watchLoop).detach();
    SignalMask::unblockRequests();
}

bool take() {
    g_lastTake.store(now());
    if (g_xWindow.load()) holdXErrors();
    if (!g_pending.load()) return false;
    InterruptHeldOff heldOff;
    if (!g_pending.exchange(false)) return false;
    scriptinterrupt::clear();
    return true;
}

void loopEnded() {
    scriptinterrupt::timePrecisely();
    g_endedAfter.store(scriptinterrupt::timeRunUntil(scriptinterrupt::now()));
    g_ended.store(true);
    InterruptHeldOff heldOff;
    g_pending.store(false);  // one not taken is for the loop that has ended
    scriptinterrupt::clear();
}

void ask() { request(); }

bool asked() { return g_asked.load(); }

void watch(GLFWwindow* window) {
    std::lock_guard<std::mutex> lock(g_watchMutex);
    g_window.store(window);
    g_xWindow.store(window ? glfwGetX11Window(window) : 0);
    if (!window) return;
    holdXErrors();
    if (!g_watchDisplay) g_watchDisplay = XOpenDisplay(XDisplayString(glfwGetX11Display()));
    if (!g_watchDisplay) return;
    // A window gone already answers an error, which tells the same.
    XSelectInput(g_watchDisplay, g_xWindow.load(), StructureNotifyMask);
    XFlush(g_watchDisplay);
}

void unwatch(GLFWwindow* window) {
    std::lock_guard<std::mutex> lock(g_watchMutex);
    if (g_window.load() != window) return;
    g_window.store(nullptr);
    // Its errors are still told apart while it is destroyed.
    holdXErrors();
}

bool windowGone(GLFWwindow* window) {
    const unsigned long gone = g_goneWindow.load();
    return gone != 0 && window && gone == glfwGetX11Window(window);
}

}  // namespace mg::closerequests
