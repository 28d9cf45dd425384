#pragma once
#include "engine/base/Ref.h"
#include "simulator/player/PlayerProtocol.h"

namespace desktop {
class Window;
}

namespace player {

class PlayerMenuServiceWin;
class PlayerMessageBoxServiceWin;
class PlayerFileDialogServiceWin;
class PlayerEditBoxServiceWin;
class PlayerTaskServiceWin;

// The player of one top-level window; it owns its five services.
class PlayerWin : public PlayerProtocol, public mg::Ref {
public:
    // A player on the window with its services started; the caller keeps the
    // one reference it is returned with.
    static PlayerWin* createWithWindow(desktop::Window* hwnd);
    ~PlayerWin() override;

    void startServices();

    PlayerFileDialogServiceProtocol* fileDialogService() override;
    PlayerMessageBoxServiceProtocol* messageBoxService() override;
    PlayerMenuServiceProtocol* menuService() override;
    PlayerEditBoxServiceProtocol* editBoxService() override;
    PlayerTaskServiceProtocol* taskService() override;

protected:
    PlayerWin() = default;

    PlayerMenuServiceWin* _menuService = nullptr;
    PlayerMessageBoxServiceWin* _messageBoxService = nullptr;
    PlayerFileDialogServiceWin* _fileDialogService = nullptr;
    PlayerEditBoxServiceWin* _editBoxService = nullptr;
    PlayerTaskServiceWin* _taskService = nullptr;
    desktop::Window* _hwnd = nullptr;
};

}  // namespace player
