/*
 * Builds the common part of a task from its name, program path and argument text; the task starts
 * Idle with empty output.
 */
#include "simulator/player/PlayerTask.h"

namespace player {

PlayerTask::PlayerTask(const std::string& name, const std::string& executePath,
                       const std::string& commandLineArguments)
    : _name(name), _executePath(executePath), _commandLineArguments(commandLineArguments) {}

PlayerTask::~PlayerTask() = default;

}  // namespace player
