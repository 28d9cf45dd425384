/*
 * Runs an outside program as a child process and collects its output through a pipe. run makes the
 * pipes, spawns the child and schedules pollOutput for every frame; each poll drains the pipe and
 * checks whether the child has exited. When it has, or when terminate is called, finish closes the
 * process and the pipes, marks the task Completed and dispatches a custom event named after the
 * task, so listeners can then read the result code and the output.
 */
#include "simulator/player/PlayerTaskWin.h"

#include <algorithm>

#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/base/Log.h"
#include "desktop/CommandLine.h"
#include "desktop/TerminalLauncher.h"
#include "desktop/Pipe.h"
#include "desktop/SystemError.h"

namespace player {
namespace {
// Bytes per read, and the most one poll reads, so that a child that never
// stops writing cannot hold the frame.
const size_t kChunk = 4095;
const size_t kReadsPerPoll = 256;
}  // namespace

PlayerTaskWin* PlayerTaskWin::create(const std::string& name, const std::string& executePath,
                                     const std::string& commandLineArguments) {
    auto* task = new PlayerTaskWin(name, executePath, commandLineArguments);
    // The task comes back autoreleased, so a holder must retain it to keep it.
    task->autorelease();
    return task;
}

PlayerTaskWin::PlayerTaskWin(const std::string& name, const std::string& executePath,
                             const std::string& commandLineArguments)
    : PlayerTask(name, executePath, commandLineArguments) {}

PlayerTaskWin::~PlayerTaskWin() {
    // Polling is removed first, so no scheduled poll reaches a task that is being destroyed.
    stopPolling();
    finish();
}

std::vector<std::string> PlayerTaskWin::commandLine() const {
    std::vector<std::string> argv{_executePath};
    std::vector<std::string> args = desktop::CommandLine::split(_commandLineArguments);
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

bool PlayerTaskWin::run() {
    // A task runs only once, so a Running or Completed task is refused.
    if (!stateIsIdle()) {
        mg::log("PlayerTaskWin::run() - task is not idle");
        return false;
    }
    if (!desktop::Pipe::create(_childStdOutRead, _childStdOutWrite) ||
        !desktop::Pipe::create(_childStdInRead, _childStdInWrite)) {
        mg::log("PlayerTaskWin::run() - create stdout handle failed, for execute %s", _executePath.c_str());
        // A pipe failure still goes through finish, so the task becomes Completed and its event
        // fires even though no child ran.
        finish();
        return false;
    }
    // Standard output and standard error share the one write end, so their text is interleaved in
    // the output.
    if (!_process.spawn(commandLine(), _childStdInRead.get(), _childStdOutWrite.get(), _childStdOutWrite.get(),
                        true)) {
        mg::log("PlayerTaskWin::run() - create process failed, for execute %s", _executePath.c_str());
        finish();
        return false;
    }
    _state = PlayerTaskState::Running;
    _scheduler.scheduleUpdate([this](float dt) { pollOutput(dt); }, this);
    return true;
}

void PlayerTaskWin::readOutput() {
    char buffer[kChunk];
    for (size_t reads = 0; reads < kReadsPerPoll; ++reads) {
        size_t available = desktop::Pipe::available(_childStdOutRead);
        if (available == 0) break;
        long n = desktop::Pipe::read(_childStdOutRead, buffer, std::min(available, sizeof buffer));
        if (n <= 0) break;
        // Past the limit the pipe is still emptied, so the child never waits on it.
        if (_output.size() <= OUTPUT_LIMIT) _decoder.decode(buffer, static_cast<size_t>(n), _output);
    }
}

void PlayerTaskWin::pollOutput(float interval) {
    retain();  // a completion listener may let go of this task
    // The lifetime is the sum of the frame intervals seen while polling.
    _lifetime += interval;
    readOutput();
    uint32_t code = 0;
    if (_process.exitCode(code)) {
        if (code == desktop::Process::StillActive) {
            release();
            return;
        }
        _resultCode = static_cast<int32_t>(code);
    } else {
        // When the exit code cannot be read, the system's last error becomes the result code and
        // the task ends.
        _resultCode = static_cast<int32_t>(desktop::lastError());
    }
    readOutput();  // what the child wrote just before it ended
    // Polling stops before finish, so the completion event is never followed by another poll of
    // this task.
    stopPolling();
    finish();
    release();
}

void PlayerTaskWin::stopPolling() { _scheduler.unscheduleUpdate(this); }

void PlayerTaskWin::finish() {
    _process.close();
    _childStdInRead.close();
    _childStdInWrite.close();
    _childStdOutRead.close();
    _childStdOutWrite.close();
    if (_output.size() <= OUTPUT_LIMIT) _decoder.finish(_output);
    _state = PlayerTaskState::Completed;
    mg::log("CMD: %s", _output.c_str());
    mg::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(_name, nullptr);
}

void PlayerTaskWin::terminate() {
    stopPolling();
    if (_process.isSet()) {
        _process.terminate(0);
        // Only a spawned child is killed and given -1. An idle task is simply finished, which
        // still marks it Completed and fires its event.
        _resultCode = -1;
    }
    finish();
}

void PlayerTaskWin::openInConsole() { desktop::TerminalLauncher::open(commandLine()); }

}  // namespace player
