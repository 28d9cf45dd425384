#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "desktop/DialogAnswer.h"
#include "desktop/ModalDialog.h"

namespace desktop {

class Window;

namespace dlgflag {
// Message box types and answers.
constexpr uint32_t MbOk = 0x0;
constexpr uint32_t MbOkCancel = 0x1;
constexpr uint32_t MbYesNoCancel = 0x3;
constexpr uint32_t MbYesNo = 0x4;
constexpr uint32_t MbIconQuestion = 0x20;
constexpr uint32_t MbIconInformation = 0x40;
constexpr int IdOk = 1;
constexpr int IdCancel = 2;
constexpr int IdYes = 6;
constexpr int IdNo = 7;
// File dialog flags.
constexpr uint32_t OfnHideReadOnly = 0x4;
constexpr uint32_t OfnAllowMultiSelect = 0x200;
constexpr uint32_t OfnPathMustExist = 0x800;
constexpr uint32_t OfnFileMustExist = 0x1000;
constexpr uint32_t OfnExplorer = 0x80000;
constexpr uint32_t OfnLongNames = 0x200000;
constexpr uint32_t OfnEnableSizing = 0x800000;
constexpr uint32_t OfnDontAddToRecent = 0x2000000;
// File dialog errors.
constexpr uint32_t CderrDialogFailure = 0xFFFF;
constexpr uint32_t FnerrBufferTooSmall = 0x3003;
// Folder dialog flags and messages.
constexpr uint32_t BifReturnOnlyFsDirs = 0x1;
constexpr uint32_t BifNewDialogStyle = 0x40;
constexpr uint32_t BifNoNewFolderButton = 0x200;
constexpr uint32_t BffmInitialized = 1;
}  // namespace dlgflag

// An open or save dialog. `filter` holds pairs of NUL-terminated strings
// (description, pattern) and ends with an empty string. `file` is the name
// proposed on entry and the choice on return: one full path, or with
// OfnAllowMultiSelect the folder, then each file name, each ended by NUL,
// then an empty string. `maxFile` is the room for the choice in UTF-16 units.
struct FileDialogRequest {
    Window* owner = nullptr;
    std::string filter;
    std::string title;
    std::string initialDir;
    std::string file;
    size_t maxFile = 0;
    uint32_t flags = 0;
};

// The open folder dialog, as its browse callback sees it.
class FolderDialog {
public:
    // Moves the selection to the folder; the dialog opens there.
    void setSelection(const std::string& path) { _selection = path; }
    const std::string& getSelection() const { return _selection; }

private:
    std::string _selection;
};

using BrowseCallback = int (*)(FolderDialog* dialog, uint32_t message, intptr_t param, void* data);

struct FolderDialogRequest {
    Window* owner = nullptr;
    std::string title;
    uint32_t flags = 0;
    BrowseCallback callback = nullptr;
    void* data = nullptr;
};

// Modal dialogs. Headless runs answer from a queue of scripted answers; a
// dialog with no answer queued fails to show.
class Dialogs {
public:
    static void pushAnswer(DialogAnswer answer);
    static size_t pendingAnswers();
    static void reset();

    // The id of the button pressed, 0 when the box could not be shown.
    static int messageBox(Window* owner, const std::string& text, const std::string& caption, uint32_t type);
    // False when cancelled or failed; extendedError tells them apart (0 for cancel).
    static bool getOpenFileName(FileDialogRequest& request);
    static bool getSaveFileName(FileDialogRequest& request);
    static uint32_t extendedError();
    // False when cancelled; else the chosen folder.
    static bool browseForFolder(const FolderDialogRequest& request, std::string& path);
    // Shows a dialog made from the template and runs it until its procedure
    // ends it; answers the result it ended with, -1 when it could not be shown.
    // The procedure gets InitDialog, then for each answer a Command: a button
    // answer presses that button, any other answer is Escape (IdCancel).
    static intptr_t dialogBox(Window* owner, const DialogTemplate& dialogTemplate, ModalDialog::Procedure procedure,
                              intptr_t param);

    // The dialogs last shown.
    struct MessageBoxCall {
        Window* owner = nullptr;
        std::string text;
        std::string caption;
        uint32_t type = 0;
    };
    static const MessageBoxCall& lastMessageBox();
    struct DialogBoxCall {
        Window* owner = nullptr;
        std::string caption;
        intptr_t result = 0;
    };
    static const DialogBoxCall& lastDialogBox();
    static const FileDialogRequest& lastFileDialog();
    static const FolderDialogRequest& lastFolderDialog();
    // Where the last folder dialog opened.
    static const std::string& lastFolderSelection();
};

}  // namespace desktop
