/*
 * A message-box service bound to one window: it keeps the window pointer it is built with and
 * passes it to every box it shows.
 */
#pragma once
#include "simulator/player/PlayerMessageBoxServiceProtocol.h"

namespace desktop {
class Window;
}

namespace player {

class PlayerMessageBoxServiceWin : public PlayerMessageBoxServiceProtocol {
public:
    explicit PlayerMessageBoxServiceWin(desktop::Window* hwnd) : _hwnd(hwnd) {}
    int showMessageBox(const std::string& title, const std::string& message, int buttons) override;

protected:
    desktop::Window* _hwnd;
};

}  // namespace player
