#pragma once
#include <string>

#include "simulator/player/PlayerServiceProtocol.h"

namespace player {

class PlayerTask;

// Named tasks that run outside programs.
class PlayerTaskServiceProtocol : public PlayerServiceProtocol {
public:
    // A new Idle task, kept by the service until it is discarded.
    virtual PlayerTask* makeTask(const std::string& name, const std::string& executePath,
                                 const std::string& commandLineArguments) = 0;
    virtual PlayerTask* findTask(const std::string& name) = 0;
    // Ends the task unless it has completed, and lets go of it.
    virtual void discardTask(const std::string& name) = 0;
};

}  // namespace player
