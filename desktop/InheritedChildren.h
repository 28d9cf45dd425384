#pragma once

namespace desktop {

// The children a process has when its program starts: those of the program
// that ran in the same process before (a relaunch in place keeps them, an
// unclosed pipe's command for instance). Nothing waits for them here, so
// they are reaped as they end, by their process ids only: the children
// started from then on keep their exit statuses for whoever waits for them.
class InheritedChildren {
public:
    // Notes the children there are now and reaps each once it ends, on a
    // thread that blocks every signal and ends with the last of them. Once
    // per process, before the program starts children of its own.
    static void reapAsTheyEnd();
};

}  // namespace desktop
