#include "desktop/ShellCommand.h"

#include "desktop/ProcessTable.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace

int ShellCommand::run(const char* command) {
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int number : {SIGINT, SIGQUIT, SIGTERM, SIGPIPE}) sigaddset(&defaults, number);
    for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) sigaddset(&defaults, number);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    char shell[] = "/bin/sh", option[] = "-c";
    char* argv[] = {shell, option, const_cast<char*>(command), nullptr};
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, shell, nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) return -1;
    const int slot = keep(pid);
    int status = 0;
    pid_t waited;
    do {
        waited = ::waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (slot >= 0) g_running[slot].store(0);
    // A command ended because the process ends: the caller goes on no further.
    while (g_ending.load()) ::pause();
    return waited == pid ? status : -1;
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
    const auto children = childrenByParent();
    for (size_t i = 0; i < ending.size(); ++i) {
        const auto range = children.equal_range(ending[i]);
        for (auto it = range.first; it != range.second; ++it) ending.push_back(it->second);
    }
    for (pid_t pid : ending) ::kill(pid, SIGTERM);
}

}  // namespace desktop
