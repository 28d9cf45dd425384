#include "engine/view/CloseRequests.h"

#include <GLFW/glfw3.h>
#include <X11/Xlib.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/ScriptInterrupt.h"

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
std::atomic<bool> g_armed{false};   // the last request reached the scripts
std::atomic<unsigned> g_serial{0};  // counts the requests
std::atomic<int64_t> g_lastTake{0};  // when the loop last called take, in ticks of Clock
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<unsigned>::is_always_lock_free,
              "set in signal handlers");

std::mutex g_watchMutex;  // guards g_window while the watch reads the display
std::atomic<GLFWwindow*> g_window{nullptr};

int64_t now() { return Clock::now().time_since_epoch().count(); }

void request() {
    g_serial.fetch_add(1);
    g_armed.store(scriptinterrupt::request());
    g_pending.store(true);
}

void onSignal(int) { request(); }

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

void watchLoop() {
    unsigned seen = 0;
    Clock::time_point since;
    for (;;) {
        std::this_thread::sleep_for(kTick);
        const auto away = Clock::duration(now() - g_lastTake.load());
        if (!g_pending.load() && away > kAway && windowClosed()) request();
        if (!g_pending.load() || !g_armed.load()) continue;
        const unsigned serial = g_serial.load();
        if (serial != seen) {
            seen = serial;
            since = Clock::now();
        } else if (Clock::now() - since > std::chrono::milliseconds(kGraceMilliseconds)) {
            log("The running script did not stop within %d ms of the request to end: the process ends now",
                kGraceMilliseconds);
            std::fflush(nullptr);
            _exit(1);
        }
    }
}

}  // namespace

void install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    g_lastTake.store(now());
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A fork finds the display free of the watch.
    pthread_atfork([] { g_watchMutex.lock(); }, [] { g_watchMutex.unlock(); }, [] { g_watchMutex.unlock(); });
    std::thread(watchLoop).detach();
}

bool take() {
    g_lastTake.store(now());
    if (!g_pending.exchange(false)) return false;
    scriptinterrupt::clear();
    return true;
}

void watch(GLFWwindow* window) {
    std::lock_guard<std::mutex> lock(g_watchMutex);
    g_window.store(window);
}

void unwatch(GLFWwindow* window) {
    std::lock_guard<std::mutex> lock(g_watchMutex);
    if (g_window.load() == window) g_window.store(nullptr);
}

}  // namespace mg::closerequests
