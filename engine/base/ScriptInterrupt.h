#pragma once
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
// as it lives; calls made inside it are part of it. When the outermost one
// ends, an interruption that was asked for it is taken back (clear), so
// that it never reaches the script that runs next.
class Run {
public:
    Run();
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
};

// In nanoseconds of the steady clock, on any thread, also in a signal
// handler: when the script running now started (0 while none runs), and how
// long scripts have run in all until `at`, a time of that clock no earlier
// than the last start or end.
int64_t runningSince();
int64_t timeRunUntil(int64_t at);
// The steady clock's time now, in nanoseconds.
int64_t now();
}  // namespace scriptinterrupt

}  // namespace mg
