/*
 * Shows a modal box on the player's window. The requested button set picks the buttons and the
 * icon, and the key the user presses is mapped back to the player's button constants. The title,
 * the message and the outcome are logged.
 */
#include "simulator/player/PlayerMessageBoxServiceWin.h"

#include "engine/base/Log.h"
#include "desktop/Dialogs.h"

namespace player {

using namespace desktop::dlgflag;

int PlayerMessageBoxServiceWin::showMessageBox(const std::string& title, const std::string& message, int buttons) {
    mg::log("PlayerMessageBoxServiceWin::showMessageBox() - title = %s, message = %s", title.c_str(),
            message.c_str());
    uint32_t type;
    switch (buttons) {
    case BUTTONS_OK_CANCEL: type = MbOkCancel | MbIconQuestion; break;
    case BUTTONS_YES_NO: type = MbYesNo | MbIconQuestion; break;
    case BUTTONS_YES_NO_CANCEL: type = MbYesNoCancel | MbIconQuestion; break;
    // Any value other than the three known button sets gives a lone OK button with an information
    // icon.
    default: type = MbOk | MbIconInformation; break;
    }
    int result;
    switch (desktop::Dialogs::messageBox(_hwnd, message, title, type)) {
    case IdCancel: result = BUTTON_CANCEL; break;
    case IdYes: result = BUTTON_YES; break;
    case IdNo: result = BUTTON_NO; break;
    // Any answer other than Cancel, Yes or No, the OK button included, is reported as BUTTON_OK.
    default: result = BUTTON_OK; break;
    }
    mg::log("PlayerMessageBoxServiceWin::showMessageBox() - result = %d", result);
    return result;
}

}  // namespace player
