#pragma once
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace desktop {

// A child process started from an argument vector, never through a shell.
class Process {
public:
    // Exit code reported while the process runs.
    static constexpr uint32_t StillActive = 259;

    Process() = default;
    ~Process() { close(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Starts argv[0] (searched on PATH when it holds no '/') with argv. The
    // standard streams are the given descriptors, -1 keeping the host's; no
    // other descriptor of the host reaches the child. With ownGroup the child
    // leads a new process group, which terminate ends as a whole.
    // False on failure, with the system error as the last error.
    bool spawn(const std::vector<std::string>& argv, int stdinFd, int stdoutFd, int stderrFd, bool ownGroup);

    // Whether the program at the path can be started now; false, with the
    // system error as the last error, when it cannot.
    static bool canRun(const std::string& path);
    // Runs the program at argv[0] (a path) with argv in this process's
    // place: the process id, its group and session, the standard streams,
    // the signals the calling thread blocks and those pending stay; every
    // other descriptor closes. Returns only on failure: false, with the
    // system error as the last error.
    static bool replaceCurrent(const std::vector<std::string>& argv);

    bool isSet() const { return _pid > 0; }
    pid_t getPid() const { return _pid; }

    // StillActive while it runs, then its exit code (128 + signal when a
    // signal ended it). False when the code cannot be read.
    bool exitCode(uint32_t& code);
    // Ends the process now; its exit code becomes the given one.
    bool terminate(uint32_t code);
    // Lets go of the process. One that still runs is reaped after it ends.
    void close();

private:
    pid_t _pid = -1;
    bool _ownGroup = false;
    bool _reaped = false;
    uint32_t _exitCode = 0;
};

}  // namespace desktop
