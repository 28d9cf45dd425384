#include "desktop/ShellCommand.h"

#include "desktop/ProcessTable.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace desktop {
namespace {

// The commands waited for now: one at a time on the thread that runs
// scripts, more when a command runs while another thread waits for one.
constexpr int kSlots = 8;
std::atomic<pid_t> g_running[kSlots];
std::atomic<bool> g_ending{false};  // endRunning was called: the process is about to end

int keep(pid_t pid) {
    for (int i = 0; i < kSlots; ++i) {
        pid_t none = 0;
        if (g_running[i].compare_exchange_strong(none, pid)) return i;
    }
    return -1;
}

// The signals the command starts with their default action, whatever the
// program does with them.
bool startsDefault(int number) {
    return number == SIGINT || number == SIGQUIT || number == SIGTERM || number == SIGPIPE ||
           (number >= SIGRTMIN && number <= SIGRTMAX);
}

// In the child of vfork, which shares the caller's memory until it runs the
// shell: only calls that touch nothing of the caller's. The handlers of
// the program go first (a signal let through now would run them here),
// then the signals come through; the shell adopts what its subshells leave
// running, so that all the command started stays below it while it runs.
[[noreturn]] void startShell(char* const* argv, volatile int* startError) {
    for (int number = 1; number < NSIG; ++number) {
        struct sigaction action {};
        if (number == SIGKILL || number == SIGSTOP || ::sigaction(number, nullptr, &action) != 0) continue;
        if (!startsDefault(number) && (action.sa_handler == SIG_IGN || action.sa_handler == SIG_DFL)) continue;
        action = {};
        action.sa_handler = SIG_DFL;
        ::sigaction(number, &action, nullptr);
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execve(argv[0], argv, environ);
    *startError = errno;
    _exit(127);
}

}  // namespace

int ShellCommand::run(const char* command) {
    // Once the process is about to end, no command starts.
    while (g_ending.load()) ::pause();
    char shell[] = "/bin/sh", option[] = "-c";
    char* argv[] = {shell, option, const_cast<char*>(command), nullptr};
    volatile int startError = 0;
    // No handler of the program may run in the child: every signal waits
    // until the child has run the shell (or failed to).
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t pid = ::vfork();
    if (pid == 0) startShell(argv, &startError);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (pid < 0) return -1;
    const int slot = startError == 0 ? keep(pid) : -1;
    int status = 0;
    pid_t waited;
    do {
        waited = ::waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (slot >= 0) g_running[slot].store(0);
    // A command ended because the process ends: the caller goes on no further.
    while (g_ending.load()) ::pause();
    return waited == pid && startError == 0 ? status : -1;
}

bool ShellCommand::endedByUser(int status) {
    if (status == -1) return false;
    // The shell reports a command of its that the signal ended as 128 + the signal.
    if (WIFEXITED(status)) return WEXITSTATUS(status) == 128 + SIGINT || WEXITSTATUS(status) == 128 + SIGQUIT;
    return WIFSIGNALED(status) && (WTERMSIG(status) == SIGINT || WTERMSIG(status) == SIGQUIT);
}

void ShellCommand::endRunning() {
    g_ending.store(true);
    std::vector<pid_t> ending;
    for (auto& slot : g_running)
        if (const pid_t pid = slot.load()) ending.push_back(pid);
    if (ending.empty()) return;
    // Each process is stopped before the processes it started are looked
    // up, and the look-up is made again until it finds none new: a stopped
    // process starts no other, so none is missed.
    for (size_t stopped = 0;;) {
        for (; stopped < ending.size(); ++stopped) ::kill(ending[stopped], SIGSTOP);
        const auto children = childrenByParent();
        for (size_t i = 0; i < ending.size(); ++i) {
            const auto range = children.equal_range(ending[i]);
            for (auto it = range.first; it != range.second; ++it)
                if (std::find(ending.begin(), ending.end(), it->second) == ending.end()) ending.push_back(it->second);
        }
        if (stopped == ending.size()) break;
    }
    for (pid_t pid : ending) ::kill(pid, SIGTERM);
    for (pid_t pid : ending) ::kill(pid, SIGCONT);
}

}  // namespace desktop
