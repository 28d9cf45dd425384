#include "engine/base/ScriptInterrupt.h"

#include <atomic>
#include <chrono>

namespace mg::scriptinterrupt {
namespace {
using Handler = void (*)();
std::atomic<Handler> g_request{nullptr};
std::atomic<Handler> g_clear{nullptr};
static_assert(std::atomic<Handler>::is_always_lock_free, "read in signal handlers");

using namespace run;
std::atomic<int64_t> g_since{0};  // the start of the one running now, 0 for none

// The time of a run's start or end: the watch's last tick, or the clock once precision is asked for.
int64_t runTime() {
    if (g_precise.load(std::memory_order_relaxed)) return now();
    return g_tick.load(std::memory_order_relaxed);
}
}  // namespace

void setHandlers(void (*request)(), void (*clear)()) {
    g_request.store(request);
    g_clear.store(clear);
}

bool available() { return g_request.load() != nullptr; }

void request() {
    g_interruptAsked.store(true);
    g_active.store(true);
    if (Handler handler = g_request.load()) handler();
}

void clear() {
    g_interruptAsked.store(false);
    if (Handler handler = g_clear.load()) handler();
}

void tick(int64_t at) {
    g_tick.store(at, std::memory_order_relaxed);
    g_active.store(true);
}

void timePrecisely() {
    g_precise.store(true);
    g_active.store(true);
}

int64_t now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

namespace run {
void begin() {
    const int64_t start = runTime();
    if (start == 0) return;  // active without a tick: untimed
    g_since.store(start);
    g_clock.store((start - g_clock.load() / 2) * 2 + 1);
}

void end() {
    const int64_t clock = g_clock.load(std::memory_order_relaxed);  // this thread is its only writer
    if (clock & 1) {
        g_clock.store((runTime() - clock / 2) * 2);
        // From here on an interruption is not asked for this run.
        g_since.store(0);
    }
    // One asked before goes.
    if (g_interruptAsked.load()) clear();
}
}  // namespace run

int64_t runningSince() { return g_since.load(); }

int64_t timeRunUntil(int64_t at) {
    const int64_t clock = g_clock.load();
    return (clock & 1) ? at - clock / 2 : clock / 2;
}

}  // namespace mg::scriptinterrupt
