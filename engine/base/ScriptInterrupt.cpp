#include "engine/base/ScriptInterrupt.h"

#include <atomic>
#include <chrono>

namespace mg::scriptinterrupt {
namespace {
using Handler = void (*)();
std::atomic<Handler> g_request{nullptr};
std::atomic<Handler> g_clear{nullptr};
static_assert(std::atomic<Handler>::is_always_lock_free, "read in signal handlers");

// The scripts' time in one word, so that any thread reads it whole: while
// none runs, twice the time they have run; while one runs, twice (the time
// it started less the time run before it) plus one.
std::atomic<int64_t> g_clock{0};
std::atomic<int64_t> g_since{0};  // the start of the one running now, 0 for none
static_assert(std::atomic<int64_t>::is_always_lock_free, "read in signal handlers");
int g_depth = 0;  // calls into the scripts open now; the scripts' thread only
}  // namespace

void setHandlers(void (*request)(), void (*clear)()) {
    g_request.store(request);
    g_clear.store(clear);
}

bool available() { return g_request.load() != nullptr; }

void request() {
    if (Handler handler = g_request.load()) handler();
}

void clear() {
    if (Handler handler = g_clear.load()) handler();
}

int64_t now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Run::Run() {
    if (g_depth++ > 0) return;
    const int64_t start = now();
    g_since.store(start);
    g_clock.store((start - g_clock.load() / 2) * 2 + 1);
}

Run::~Run() {
    if (--g_depth > 0) return;
    const int64_t end = now();
    g_clock.store((end - g_clock.load() / 2) * 2);
    // From here on an interruption is not asked for this run; one asked before goes.
    g_since.store(0);
    clear();
}

int64_t runningSince() { return g_since.load(); }

int64_t timeRunUntil(int64_t at) {
    const int64_t clock = g_clock.load();
    return (clock & 1) ? at - clock / 2 : clock / 2;
}

}  // namespace mg::scriptinterrupt
