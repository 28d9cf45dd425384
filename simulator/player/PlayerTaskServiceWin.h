/*
 * A task service for one window that maps each task name to its task. Each stored pointer holds
 * one retained reference, which the service gives up when the task is discarded or the service is
 * destroyed.
 */
#pragma once
#include <string>
#include <unordered_map>

#include "simulator/player/PlayerTaskServiceProtocol.h"

namespace desktop {
class Window;
}

namespace player {

class PlayerTaskWin;

class PlayerTaskServiceWin : public PlayerTaskServiceProtocol {
public:
    explicit PlayerTaskServiceWin(desktop::Window* hwnd) : _hwnd(hwnd) {}
    // Terminates every task and lets go of it.
    ~PlayerTaskServiceWin() override;

    PlayerTask* makeTask(const std::string& name, const std::string& executePath,
                         const std::string& commandLineArguments) override;
    PlayerTask* findTask(const std::string& name) override;
    void discardTask(const std::string& name) override;

protected:
    desktop::Window* _hwnd;
    std::unordered_map<std::string, PlayerTaskWin*> _tasks;  // counted references
};

}  // namespace player
