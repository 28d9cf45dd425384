#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

namespace player {

enum class PlayerTaskState : int32_t { Idle = 0, Running = 1, Completed = 2 };

// A named outside program run for the holder of the player. When it ends, an
// engine custom event named after the task is dispatched; the outcome is read
// from the task.
class PlayerTask : public mg::Ref {
public:
    ~PlayerTask() override;

    virtual bool run() = 0;
    virtual void terminate() = 0;
    virtual void openInConsole() = 0;

    std::string getName() const { return _name; }
    std::string getExecutePath() const { return _executePath; }
    std::string getCommandLineArguments() const { return _commandLineArguments; }
    std::string getOutput() const { return _output; }
    float getLifetime() const { return _lifetime; }
    PlayerTaskState getState() const { return _state; }
    int32_t getResultCode() const { return _resultCode; }
    bool stateIsIdle() const { return _state == PlayerTaskState::Idle; }
    bool stateIsRunning() const { return _state == PlayerTaskState::Running; }
    bool stateIsCompleted() const { return _state == PlayerTaskState::Completed; }

protected:
    PlayerTask(const std::string& name, const std::string& executePath, const std::string& commandLineArguments);

    std::string _name;
    std::string _executePath;
    std::string _commandLineArguments;
    std::string _output;
    float _lifetime = 0;
    PlayerTaskState _state = PlayerTaskState::Idle;
    int32_t _resultCode = 0;
};

}  // namespace player
