#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

class Window;

namespace dlgmsg {
constexpr uint32_t InitDialog = 0x110;
constexpr uint32_t Command = 0x111;  // first parameter: the control id in the low word
}  // namespace dlgmsg

// Position and size in dialog units.
struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// One control of a dialog template.
struct DialogControl {
    int id = 0;
    std::string className;
    std::string text;
    uint32_t style = 0;
    DialogRect rect;
};

// A dialog as its resource describes it.
struct DialogTemplate {
    std::string caption;
    std::string fontName;
    int pointSize = 0;
    int weight = 0;
    uint32_t style = 0;
    DialogRect rect;
    std::vector<DialogControl> controls;
};

// A modal dialog while it is shown (Dialogs::dialogBox); its procedure ends it.
class ModalDialog {
public:
    // Answers nonzero for a message it handled.
    using Procedure = intptr_t (*)(ModalDialog* dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);

    ModalDialog(Window* owner, const DialogTemplate& dialogTemplate) : _owner(owner), _template(dialogTemplate) {}

    // Ends the dialog's loop; the dialog box answers the result.
    void end(intptr_t result) {
        _ended = true;
        _result = result;
    }
    bool isEnded() const { return _ended; }
    intptr_t getResult() const { return _result; }
    Window* getOwner() const { return _owner; }
    const DialogTemplate& getTemplate() const { return _template; }

private:
    Window* _owner;
    const DialogTemplate& _template;
    bool _ended = false;
    intptr_t _result = 0;
};

}  // namespace desktop
