/*
 * Reaps the processes that are this process's children at the first call, so they do not linger as
 * zombies after ending. Only the first call acts. A detached thread polls each child with a
 * non-blocking waitpid every 100 ms until every one is reaped or waitpid fails. The thread is
 * started while all signals are blocked, so it inherits a full mask and signals go to other
 * threads.
 */
#include "desktop/InheritedChildren.h"

#include "desktop/ProcessTable.h"

#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

namespace desktop {
namespace {

// The processes whose parent is this one.
std::vector<pid_t> children() {
    std::vector<pid_t> pids;
    const auto all = childrenByParent();
    // Takes the entries keyed by this process's own id.
    const auto own = all.equal_range(::getpid());
    for (auto it = own.first; it != own.second; ++it) pids.push_back(it->second);
    return pids;
}

}  // namespace

void InheritedChildren::reapAsTheyEnd() {
    static bool started = false;
    if (started) return;
    started = true;
    std::vector<pid_t> pids = children();
    if (pids.empty()) return;
    sigset_t all, previous;
    sigfillset(&all);
    // A new thread inherits its creator's signal mask; the caller's mask is restored once the
    // thread exists.
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    std::thread([pids]() mutable {
        while (!pids.empty()) {
            pids.erase(std::remove_if(pids.begin(), pids.end(),
                                      [](pid_t pid) {
                                          const pid_t reaped = ::waitpid(pid, nullptr, WNOHANG);
                                          // A child leaves the list once it is reaped, or when
                                          // waitpid fails for any reason other than an
                                          // interruption.
                                          return reaped == pid || (reaped < 0 && errno != EINTR);
                                      }),
                       pids.end());
            if (!pids.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }).detach();
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

}  // namespace desktop
