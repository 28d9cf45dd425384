#pragma once
#include <atomic>
#include <cstdint>

namespace mg {

// How a script that runs on is stopped: the script layer sets the two
// functions while there is a script to reach, the view asks when the user
// wants the program to end and the loop has not taken the request in time
// (see CloseRequests). The script layer also marks the time scripts run, so
// that what is timed is their time, not the engine's.
namespace scriptinterrupt {
// request makes the running script raise an error soon, clear takes that
// back; null ones (the default) mean there is no script to reach.
void setHandlers(void (*request)(), void (*clear)());
// Whether there is a script to reach; on any thread.
bool available();
// On the thread that runs the scripts only, also in a signal handler there.
void request();
void clear();

// Marks a call into the scripts, on the thread that runs them, for as long
// as it lives; calls made inside it are part of it, and the caller tells
// whether it is the outermost. When the outermost one ends, an interruption
// that was asked for it is taken back (clear), so that it never reaches the
// script that runs next. Runs are timed once the watch ticks: by its last
// tick, which costs a call no clock read, and by the clock once
// timePrecisely was called; before the first tick they are not timed.
namespace run {
// The scripts' time in one word, so that any thread reads it whole: while
// none runs, twice the time they have run; while one runs, twice (the time
// it started less the time run before it) plus one.
inline std::atomic<int64_t> g_clock{0};
// How runs are timed: not at all until the watch ticks, then by its last
// tick, and by the clock itself once precision is asked for. A run started
// untimed stays so to its end.
inline std::atomic<int64_t> g_tick{0};
inline std::atomic<bool> g_precise{false};
inline std::atomic<bool> g_interruptAsked{false};  // request ran and clear has not since
// Whether runs have anything to do: set for good by the first tick,
// timePrecisely or request. Until then a run costs this load.
inline std::atomic<bool> g_active{false};
static_assert(std::atomic<int64_t>::is_always_lock_free, "read in signal handlers");
void begin();
void end();
}  // namespace run

class Run {
public:
    // outermost: whether no other run is open (the caller counts its calls).
    explicit Run(bool outermost = true) : _outermost(outermost) {
        if (_outermost && run::g_active.load(std::memory_order_relaxed)) run::begin();
    }
    ~Run() {
        if (_outermost && run::g_active.load(std::memory_order_relaxed)) run::end();
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

private:
    bool _outermost;
};

// In nanoseconds of the steady clock, on any thread, also in a signal
// handler: when the script running now started (0 while none runs), and how
// long scripts have run in all until `at`, a time of that clock no earlier
// than the last start or end.
int64_t runningSince();
int64_t timeRunUntil(int64_t at);
// The watch's tick, a time of the steady clock (not 0), and the switch to
// timing runs by the clock for good (when a request to end came or the loop
// ended); on any thread, also in a signal handler.
void tick(int64_t at);
void timePrecisely();
// The steady clock's time now, in nanoseconds.
int64_t now();
}  // namespace scriptinterrupt

}  // namespace mg
