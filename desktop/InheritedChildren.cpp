#include "desktop/InheritedChildren.h"

#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace desktop {
namespace {

// The processes whose parent is this one, from /proc.
std::vector<pid_t> children() {
    std::vector<pid_t> pids;
    const pid_t self = ::getpid();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const pid_t pid = std::atoi(entry.path().filename().c_str());
        if (pid <= 0) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (name) state ppid ...; the name may hold blanks and parentheses.
        const size_t close = line.rfind(')');
        if (close != std::string::npos && close + 4 < line.size() && std::atoi(line.c_str() + close + 4) == self)
            pids.push_back(pid);
    }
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
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    std::thread([pids]() mutable {
        while (!pids.empty()) {
            pids.erase(std::remove_if(pids.begin(), pids.end(),
                                      [](pid_t pid) {
                                          const pid_t reaped = ::waitpid(pid, nullptr, WNOHANG);
                                          return reaped == pid || (reaped < 0 && errno != EINTR);
                                      }),
                       pids.end());
            if (!pids.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }).detach();
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

}  // namespace desktop
