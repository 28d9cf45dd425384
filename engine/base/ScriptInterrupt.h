#pragma once

namespace mg {

// How a script that runs on is stopped: the script layer sets the two
// functions, the view asks when the user wants the program to end while a
// script runs (a signal, the window closed). request is safe in a signal
// handler and on any thread; clear runs on the main thread.
namespace scriptinterrupt {
// request makes the running script raise an error soon and answers whether
// there are scripts to reach (false before they can run); clear takes that back.
void setHandlers(bool (*request)(), void (*clear)());
bool request();
void clear();
}  // namespace scriptinterrupt

}  // namespace mg
