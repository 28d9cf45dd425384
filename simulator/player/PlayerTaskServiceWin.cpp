/*
 * Keeps tasks by name, and each stored task carries one reference taken when it is made.
 * Discarding a task, or destroying the service, terminates the task where needed and releases that
 * reference.
 */
#include "simulator/player/PlayerTaskServiceWin.h"

#include "engine/base/Macros.h"
#include "simulator/player/PlayerTaskWin.h"

namespace player {

PlayerTaskServiceWin::~PlayerTaskServiceWin() {
    // The map is moved out first, so a completion event fired by terminate finds no tasks and
    // cannot discard or release one a second time.
    auto tasks = std::move(_tasks);
    _tasks.clear();
    for (auto& entry : tasks) entry.second->terminate();
    for (auto& entry : tasks) entry.second->release();
}

PlayerTask* PlayerTaskServiceWin::makeTask(const std::string& name, const std::string& executePath,
                                           const std::string& commandLineArguments) {
    MG_ASSERT_RETURN(_tasks.find(name) == _tasks.end(), "Task already exists.", nullptr);
    PlayerTaskWin* task = PlayerTaskWin::create(name, executePath, commandLineArguments);
    // create hands back an autoreleased task, and this retain is the reference the map holds.
    task->retain();
    _tasks.emplace(name, task);
    return task;
}

PlayerTask* PlayerTaskServiceWin::findTask(const std::string& name) {
    auto it = _tasks.find(name);
    return it == _tasks.end() ? nullptr : it->second;
}

void PlayerTaskServiceWin::discardTask(const std::string& name) {
    auto it = _tasks.find(name);
    if (it == _tasks.end()) return;
    PlayerTaskWin* task = it->second;
    if (!task->stateIsCompleted()) task->terminate();
    // The completion event may have discarded the task already.
    it = _tasks.find(name);
    if (it == _tasks.end() || it->second != task) return;
    _tasks.erase(it);
    task->release();
}

}  // namespace player
