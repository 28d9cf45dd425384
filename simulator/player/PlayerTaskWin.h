#pragma once
#include <string>
#include <vector>

#include "desktop/ConsoleTextDecoder.h"
#include "desktop/Handle.h"
#include "desktop/Process.h"
#include "engine/runtime/SchedulerInUse.h"
#include "simulator/player/PlayerTask.h"

namespace player {

// A task run as a hidden child process whose standard output and standard
// error go through one pipe, polled once per engine frame.
class PlayerTaskWin : public PlayerTask {
public:
    // Collected output stops growing once it is longer than this.
    static constexpr size_t OUTPUT_LIMIT = 16384;

    static PlayerTaskWin* create(const std::string& name, const std::string& executePath,
                                 const std::string& commandLineArguments);
    ~PlayerTaskWin() override;

    bool run() override;
    void terminate() override;
    void openInConsole() override;
    // The per-frame poll: collects output and notices the end of the child.
    virtual void pollOutput(float interval);

    // The program and its arguments as the child receives them: the execute
    // path, then the arguments text split by the desktop's rules.
    std::vector<std::string> commandLine() const;

protected:
    PlayerTaskWin(const std::string& name, const std::string& executePath, const std::string& commandLineArguments);

    // Reads what the pipe holds now; past the limit the bytes are dropped.
    void readOutput();
    // Releases the child and the pipes, then announces the end.
    void finish();
    void stopPolling();

    desktop::Handle _childStdInRead;
    desktop::Handle _childStdInWrite;
    desktop::Handle _childStdOutRead;
    desktop::Handle _childStdOutWrite;
    desktop::Process _process;
    desktop::ConsoleTextDecoder _decoder;
    mg::SchedulerInUse _scheduler;  // of the poll
};

}  // namespace player
