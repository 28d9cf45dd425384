/*
 * Creates a player for one window, with five services bound to that window. It hands the services
 * out through the accessors and deletes them along with the player. The base constructor registers
 * the new player process-wide when no player is registered yet.
 */
#include "simulator/player/PlayerWin.h"

#include "engine/base/Macros.h"
#include "simulator/player/PlayerEditBoxServiceWin.h"
#include "simulator/player/PlayerFileDialogServiceWin.h"
#include "simulator/player/PlayerMenuServiceWin.h"
#include "simulator/player/PlayerMessageBoxServiceWin.h"
#include "simulator/player/PlayerTaskServiceWin.h"

namespace player {

PlayerWin* PlayerWin::createWithWindow(desktop::Window* hwnd) {
    auto* player = new PlayerWin();
    player->_hwnd = hwnd;
    player->startServices();
    return player;
}

PlayerWin::~PlayerWin() {
    delete _menuService;
    _menuService = nullptr;
    delete _messageBoxService;
    _messageBoxService = nullptr;
    delete _fileDialogService;
    _fileDialogService = nullptr;
    delete _editBoxService;
    _editBoxService = nullptr;
    // Deleting the task service terminates and releases every task it still holds, which fires
    // their completion events.
    delete _taskService;
    _taskService = nullptr;
}

void PlayerWin::startServices() {
    // A second call is refused; once the menu service is set, all five services already exist.
    MG_ASSERT_RETURN(_menuService == nullptr, "CAN'T INITIALIZATION SERVICES MORE THAN ONCE");
    _menuService = new PlayerMenuServiceWin(_hwnd);
    _messageBoxService = new PlayerMessageBoxServiceWin(_hwnd);
    _fileDialogService = new PlayerFileDialogServiceWin(_hwnd);
    _editBoxService = new PlayerEditBoxServiceWin(_hwnd);
    _taskService = new PlayerTaskServiceWin(_hwnd);
}

PlayerFileDialogServiceProtocol* PlayerWin::fileDialogService() { return _fileDialogService; }
PlayerMessageBoxServiceProtocol* PlayerWin::messageBoxService() { return _messageBoxService; }
PlayerMenuServiceProtocol* PlayerWin::menuService() { return _menuService; }
PlayerEditBoxServiceProtocol* PlayerWin::editBoxService() { return _editBoxService; }
PlayerTaskServiceProtocol* PlayerWin::taskService() { return _taskService; }

}  // namespace player
