#pragma once
#include <string>

#include "simulator/player/PlayerServiceProtocol.h"

namespace player {

// A modal message box with a fixed choice of buttons.
class PlayerMessageBoxServiceProtocol : public PlayerServiceProtocol {
public:
    // Button sets; any other value shows OK only.
    static const int BUTTONS_OK = 0;
    static const int BUTTONS_OK_CANCEL = 1;
    static const int BUTTONS_YES_NO = 2;
    static const int BUTTONS_YES_NO_CANCEL = 3;
    // Results.
    static const int BUTTON_OK = 0;
    static const int BUTTON_CANCEL = 1;
    static const int BUTTON_YES = 2;
    static const int BUTTON_NO = 3;

    virtual int showMessageBox(const std::string& title, const std::string& message, int buttons) = 0;
};

}  // namespace player
