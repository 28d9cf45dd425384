#pragma once
#include <sys/types.h>

namespace desktop {

// Commands the scripts run through the shell (os.execute). The caller's
// signals are left as they are while it waits, and the command runs in the
// caller's process group, so that a terminal's Ctrl-C reaches the program as
// well as the command; the running commands are known, and what each one
// starts stays below its shell while it runs (the shell adopts what its
// subshells leave running), so that an end of the process can end them all.
class ShellCommand {
public:
    // Runs "/bin/sh -c command" and waits for it; answers its wait status,
    // -1 when it could not start.
    static int run(const char* command);
    // Whether the wait status is that of a command ended by SIGINT or
    // SIGQUIT, as a user's Ctrl-C or Ctrl-\ ends it: the shell ended by it,
    // or reporting its command ended so (status 130 or 131).
    static bool endedByUser(int status);
    // Sends SIGTERM to the commands running now and to every process they
    // started, all stopped first so that none starts another meanwhile, then
    // lets them go on to take it; for a process about to end. A thread that
    // waits for one of them, or asks for one from then on, waits for that
    // end rather than going on. On any thread but in a signal handler.
    static void endRunning();
};

}  // namespace desktop
