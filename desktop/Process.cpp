/*
 * Starts child processes with posix_spawnp, tracks each by its pid, and reads or forces its end
 * with waitpid, caching the exit code once the child is reaped. spawn first reaps children let go
 * of earlier and releases the one held before. It then lifts the requested descriptors clear of 0
 * to 2, maps them onto the standard streams and closes everything else in the child. close puts a
 * child that still runs on the orphan list, which the next spawn polls.
 */
#include "desktop/Process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/FailPoint.h"
#include "desktop/Handle.h"
#include "desktop/SystemError.h"

extern char** environ;

namespace desktop {
namespace {

// Children let go of while running; reaped once they end.
std::vector<pid_t>& orphans() {
    static std::vector<pid_t> pids;
    return pids;
}

void reapOrphans() {
    auto& pids = orphans();
    // waitpid answers the pid once the child has ended and been reaped, or -1 when the pid is no
    // child of this process; both drop the pid, and only 0 keeps it.
    pids.erase(std::remove_if(pids.begin(), pids.end(),
                              [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; }),
               pids.end());
}

uint32_t codeOf(int status) {
    if (WIFEXITED(status)) return static_cast<uint32_t>(WEXITSTATUS(status));
    // A child ended by SIGKILL (9) gives 137; any other status gives 0.
    if (WIFSIGNALED(status)) return 128u + static_cast<uint32_t>(WTERMSIG(status));
    return 0;
}

// A copy of fd numbered 3 or above, so that setting up the standard streams
// never overwrites a descriptor that is still to be handed over.
int lifted(int fd, std::vector<Handle>& copies) {
    // Only 0 to 2 need lifting. With stdinFd 1 and stdoutFd 0, the dup2 of 1 onto 0 would
    // otherwise replace descriptor 0 before it is copied onto 1.
    if (fd < 0 || fd > 2) return fd;
    int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    if (copy < 0) return -1;
    copies.emplace_back(copy);
    return copy;
}

}  // namespace

bool Process::spawn(const std::vector<std::string>& argv, int stdinFd, int stdoutFd, int stderrFd,
                    bool ownGroup) {
    reapOrphans();
    close();
    if (argv.empty() || argv.front().empty()) {
        setLastError(errc::InvalidParameter);
        return false;
    }
    if (FailPoint::trigger(FailPoint::Op::ProcessSpawn)) return false;

    std::vector<Handle> copies;
    const int wanted[3] = {stdinFd, stdoutFd, stderrFd};
    int fds[3];
    for (int i = 0; i < 3; ++i) {
        fds[i] = lifted(wanted[i], copies);
        // Only a requested descriptor that could not be lifted fails the call; -1 passes.
        if (wanted[i] >= 0 && fds[i] < 0) {
            setLastError(static_cast<uint32_t>(errno));
            return false;
        }
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int i = 0; i < 3; ++i)
        if (fds[i] >= 0) posix_spawn_file_actions_adddup2(&actions, fds[i], i);
    // Also what the host inherited without close-on-exec stays behind.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    // The child starts with no signal blocked and every signal at its default action, whatever
    // this process blocks or ignores.
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (ownGroup) {
        flags |= POSIX_SPAWN_SETPGROUP;
        posix_spawnattr_setpgroup(&attr, 0);
    }
    posix_spawnattr_setflags(&attr, flags);

    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    pid_t pid = -1;
    // posix_spawnp returns the error number itself instead of setting errno, so rc becomes the
    // last error.
    int rc = ::posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        setLastError(static_cast<uint32_t>(rc));
        return false;
    }
    _pid = pid;
    _ownGroup = ownGroup;
    _reaped = false;
    _exitCode = 0;
    return true;
}

bool Process::canRun(const std::string& path) {
    if (FailPoint::trigger(FailPoint::Op::ProcessSpawn)) return false;
    if (::access(path.c_str(), X_OK) == 0) return true;
    setLastError(static_cast<uint32_t>(errno));
    return false;
}

bool Process::replaceCurrent(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty()) {
        setLastError(errc::InvalidParameter);
        return false;
    }
    // CLOSE_RANGE_CLOEXEC only marks the descriptors, so they stay open if execv fails. Where
    // close_range fails, each entry of /proc/self/fd is marked one by one.
    if (::close_range(3, ~0u, CLOSE_RANGE_CLOEXEC) != 0) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
            const int fd = std::atoi(entry.path().filename().c_str());
            if (fd > 2) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    setLastError(static_cast<uint32_t>(errno));
    return false;
}

bool Process::exitCode(uint32_t& code) {
    if (!isSet()) {
        setLastError(errc::InvalidHandle);
        return false;
    }
    if (!_reaped) {
        int status = 0;
        pid_t r;
        do {
            r = ::waitpid(_pid, &status, WNOHANG);
        } while (r < 0 && errno == EINTR);
        if (r < 0) {
            setLastError(static_cast<uint32_t>(errno));
            return false;
        }
        // 0 means the child still runs; nothing is cached, so the next call asks again.
        if (r == 0) {
            code = StillActive;
            return true;
        }
        _reaped = true;
        _exitCode = codeOf(status);
    }
    code = _exitCode;
    return true;
}

bool Process::terminate(uint32_t code) {
    if (!isSet()) {
        setLastError(errc::InvalidHandle);
        return false;
    }
    if (_reaped) {
        setLastError(errc::AccessDenied);  // it has ended already
        return false;
    }
    // With its own group, the whole group gets SIGKILL; if that fails, or without a group of its
    // own, only the child is killed.
    if (!_ownGroup || ::kill(-_pid, SIGKILL) != 0) ::kill(_pid, SIGKILL);
    int status = 0;
    // Blocks until the child is reaped, retrying whenever a signal interrupts the wait.
    while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
    }
    _reaped = true;
    // The given code is stored, not the 137 that SIGKILL would give.
    _exitCode = code;
    return true;
}

void Process::close() {
    // A child that has already ended is reaped by this very waitpid; only one that still runs goes
    // to the orphan list for a later spawn to reap.
    if (isSet() && !_reaped && ::waitpid(_pid, nullptr, WNOHANG) == 0) orphans().push_back(_pid);
    _pid = -1;
    _reaped = false;
    _ownGroup = false;
    _exitCode = 0;
}

}  // namespace desktop
