#pragma once
#include "simulator/player/PlayerMessageBoxServiceProtocol.h"

namespace platform {
class Window;
}

namespace player {

class PlayerMessageBoxServiceWin : public PlayerMessageBoxServiceProtocol {
public:
    explicit PlayerMessageBoxServiceWin(platform::Window* hwnd) : _hwnd(hwnd) {}
    int showMessageBox(const std::string& title, const std::string& message, int buttons) override;

protected:
    platform::Window* _hwnd;
};

}  // namespace player
