/*
 * Wraps pthread_sigmask for the set of SIGINT and SIGTERM in the calling thread.
 */
#include "engine/base/SignalMask.h"

#include <pthread.h>

namespace mg {
namespace {
sigset_t requests() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}
}  // namespace

void SignalMask::blockRequests() {
    const sigset_t set = requests();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void SignalMask::unblockRequests() {
    const sigset_t set = requests();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

SignalMask::Blocked::Blocked() {
    const sigset_t set = requests();
    // The mask found is saved so the destructor restores it exactly.
    pthread_sigmask(SIG_BLOCK, &set, &_previous);
}

SignalMask::Blocked::~Blocked() { pthread_sigmask(SIG_SETMASK, &_previous, nullptr); }

}  // namespace mg
