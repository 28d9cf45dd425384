#pragma once

struct GLFWwindow;

namespace mg::closerequests {

// Requests to end the program that must come through while the main thread
// is held up, by a script that runs on for instance: SIGINT and SIGTERM, and
// the watched window closed while the main thread has not come back to its
// loop for a while. A request interrupts the running script (see
// ScriptInterrupt) and waits for the loop to take it; one that reached the
// scripts and is not taken within kGraceMilliseconds (a loop compiled to
// machine code runs no interruption) ends the process with status 1, after
// a line that says so. One made before scripts can run waits for the loop.
constexpr int kGraceMilliseconds = 1500;

// Installs the signal handlers and starts the watch, once per process.
void install();
// For the main thread's loop, which calls it at least once a frame: true,
// once, when the program was asked to end; the interruption is taken back then.
bool take();
// The display window whose closing is watched (one at a time); unwatch
// forgets it when it is still the one watched.
void watch(GLFWwindow* window);
void unwatch(GLFWwindow* window);

}  // namespace mg::closerequests
