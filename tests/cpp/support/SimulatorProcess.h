#pragma once
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/Process.h"
#include "tests/cpp/support/TempDir.h"

namespace simtest {

using Clock = std::chrono::steady_clock;

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a command through the shell and answers what it printed.
inline std::string run(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

// Waits (at most 60 s: a loaded machine starts a sanitizer build's game
// slowly) until the test answers true.
inline bool waitUntil(const std::function<bool()>& test, std::chrono::milliseconds bound = std::chrono::seconds(60)) {
    const auto end = Clock::now() + bound;
    while (Clock::now() < end) {
        if (test()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return test();
}

// A window's place and size (X, Y, WIDTH, HEIGHT), by its id.
inline std::map<std::string, int> windowGeometry(const std::string& id) {
    std::map<std::string, int> values;
    std::istringstream lines(run("xdotool getwindowgeometry --shell " + id));
    std::string line;
    while (std::getline(lines, line)) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos) values[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
    }
    return values;
}

// True while a process of the group runs (zombies do not count).
inline bool groupRuns(pid_t group) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (name) state ppid pgrp ...; the name may hold blanks and parentheses.
        const size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream fields(line.substr(close + 1));
        char state = 0;
        long parent = 0, pgrp = 0;
        if (fields >> state >> parent >> pgrp && pgrp == group && state != 'Z') return true;
    }
    return false;
}

// The simulator on a project with the extra arguments, its log in a file
// (its standard output elsewhere when `output` is given), with its window. It
// leads a process group of its own, in which the programs it starts run too:
// the group ends with this object, pass or fail. Given a terminal (the
// other end of a pseudo-terminal), it is started as from that terminal: it
// leads a session of its own whose controlling terminal that is, and reads
// it as its standard input, so that a Ctrl-C typed there reaches its group.
class SimulatorProcess {
public:
    explicit SimulatorProcess(const std::string& project, const std::vector<std::string>& extra = {},
                              int output = -1, int terminal = -1) {
        _log = _out.path() + "log.txt";
        const int fd = ::open(_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        std::vector<std::string> argv{MG_SIM_EXECUTABLE, "-workdir", project};
        argv.insert(argv.end(), extra.begin(), extra.end());
        // Not a group leader, setsid makes the session in its own process, which then runs the simulator.
        if (terminal >= 0) argv.insert(argv.begin(), {"setsid", "--ctty"});
        _started = _process.spawn(argv, terminal, output >= 0 ? output : fd, fd, terminal < 0);
        ::close(fd);
    }
    ~SimulatorProcess() {
        if (!_started) return;
        const pid_t group = _process.getPid();
        ::kill(-group, SIGTERM);
        uint32_t status = 0;
        if (!waitUntil([&] {
                _process.exitCode(status);  // reaps the leader
                return !groupRuns(group);
            }))
            ::kill(-group, SIGKILL);
    }
    SimulatorProcess(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(const SimulatorProcess&) = delete;

    std::string log() const { return readFile(_log); }
    // Waits for a line of the log that begins with the text; answers the line.
    std::string waitForLine(const std::string& start) const {
        std::string line;
        waitUntil([&] {
            const std::string text = "\n" + log();
            const size_t at = text.find("\n" + start);
            if (at == std::string::npos) return false;
            const size_t end = text.find('\n', at + 1);
            if (end == std::string::npos) return false;
            line = text.substr(at + 1, end - at - 1);
            return true;
        });
        return line;
    }
    // Waits for the process to end; false when it still runs.
    bool ended(std::chrono::milliseconds bound = std::chrono::seconds(60)) {
        uint32_t status = 0;
        return waitUntil([&] { return _process.exitCode(status) && status != desktop::Process::StillActive; }, bound);
    }
    // The exit code once ended (128 + signal when a signal ended it).
    uint32_t exitCode() {
        uint32_t status = desktop::Process::StillActive;
        _process.exitCode(status);
        return status;
    }
    // The window's id, once it is shown; looked up anew after a relaunch
    // when `again` (the relaunched simulator shows a window of its own).
    std::string window(bool again = false) {
        if (_window.empty() || again)
            _window = run("timeout 20 xdotool search --sync --onlyvisible --pid " + std::to_string(_process.getPid()) +
                          " | head -n 1");
        while (!_window.empty() && _window.back() == '\n') _window.pop_back();
        return _window;
    }
    // The window's place and size (X, Y, WIDTH, HEIGHT).
    std::map<std::string, int> geometry() { return windowGeometry(window()); }
    bool started() const { return _started; }
    int pid() const { return _process.getPid(); }

private:
    TempDir _out;
    std::string _log;
    desktop::Process _process;
    bool _started = false;
    std::string _window;
};

}  // namespace simtest
