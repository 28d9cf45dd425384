#pragma once

struct GLFWwindow;

namespace mg::closerequests {

// Requests to end the program that must come through while the main thread
// is held up, by a script that runs on for instance: SIGINT and SIGTERM, the
// watched window closed while the main thread has not come back to its loop
// for a while, and the watched window destroyed from outside. A request
// waits for the loop to take it. Only the time scripts run counts (see
// scriptinterrupt::Run), never the engine's own work (loading, drawing,
// teardown): a script that has itself run for
// kInterruptMilliseconds since the request came, the loop not having taken
// it, is interrupted (see ScriptInterrupt), on the thread that runs it; once
// scripts have run for kGraceMilliseconds since the request (a loop compiled
// to machine code runs no interruption), the process ends with status 1,
// after a line that says so.
constexpr int kInterruptMilliseconds = 200;
constexpr int kGraceMilliseconds = 1500;

// Installs the signal handlers and starts the watch, once per process. The
// calling thread is the one that runs the scripts and calls take: SIGINT and
// SIGTERM reach it from then on (see SignalMask), also those that came
// while it blocked them.
void install();
// For the main thread's loop, which calls it at least once a frame: true,
// once, when the program was asked to end; the interruption is taken back then.
bool take();
// For the main thread once its loop has ended; the interruption is taken
// back. One request from then on lets the scripts' end handlers run to
// their end; a second one, or one that comes once scripts have run for
// kGraceMilliseconds since, is followed as above (interrupt, then end the
// process).
void loopEnded();
// A request from the program itself, on the thread that runs the scripts:
// a command of theirs that the user stopped (see ShellCommand).
void ask();
// Whether a request came since install, taken or not.
bool asked();
// The display window whose closing is watched (one at a time); unwatch
// forgets it when it is still the one watched. The window destroyed from
// outside is a request to end too, whatever the main thread does: the watch
// hears of it on a connection to the X server of its own, the main thread
// from the errors of its drawing.
void watch(GLFWwindow* window);
void unwatch(GLFWwindow* window);
// Whether the X server said the window (the one watched or last watched)
// is gone: nothing more may be drawn into it or read from it. A call that
// reads from a window the server answers at once, so asking after it tells
// whether what it read is the window's.
bool windowGone(GLFWwindow* window);

}  // namespace mg::closerequests
