#pragma once
#include <sys/types.h>

namespace mgtest {

// fork(), but the child is killed when this process ends (killed by a
// timeout, say), so that it never runs on alone. Answers as fork does; a
// child that cannot be tied ends at once with status 1.
pid_t forkTiedChild();

}  // namespace mgtest
