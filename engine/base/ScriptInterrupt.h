#pragma once

namespace mg {

// How a script that runs on is stopped: the script layer sets the two
// functions while there is a script to reach, the view asks when the user
// wants the program to end and the loop has not taken the request in time
// (see CloseRequests).
namespace scriptinterrupt {
// request makes the running script raise an error soon, clear takes that
// back; null ones (the default) mean there is no script to reach.
void setHandlers(void (*request)(), void (*clear)());
// Whether there is a script to reach; on any thread.
bool available();
// On the thread that runs the scripts only, also in a signal handler there.
void request();
void clear();
}  // namespace scriptinterrupt

}  // namespace mg
