#include "desktop/Dialogs.h"

#include <deque>

#include "desktop/Utf16.h"

namespace desktop {
namespace {

struct State {
    std::deque<DialogAnswer> answers;
    uint32_t extendedError = 0;
    Dialogs::MessageBoxCall messageBox;
    Dialogs::DialogBoxCall dialogBox;
    FileDialogRequest fileDialog;
    FolderDialogRequest folderDialog;
    std::string folderSelection;
};

State& state() {
    static State s;
    return s;
}

bool nextAnswer(DialogAnswer& answer) {
    auto& answers = state().answers;
    if (answers.empty()) return false;
    answer = std::move(answers.front());
    answers.pop_front();
    return true;
}

// The choice in the form the request asks for; false when the paths do not
// share one folder.
bool composeChoice(const std::vector<std::string>& paths, bool multiple, std::string& out) {
    if (!multiple || paths.size() == 1) {
        out = paths.front();
        return true;
    }
    const std::string& first = paths.front();
    size_t slash = first.rfind('/');
    if (slash == std::string::npos) return false;
    std::string folder = first.substr(0, slash == 0 ? 1 : slash);
    out = folder;
    out.push_back('\0');
    for (const auto& path : paths) {
        if (path.size() <= slash + 1 || path.compare(0, slash + 1, first, 0, slash + 1) != 0 ||
            path.find('/', slash + 1) != std::string::npos)
            return false;
        out.append(path, slash + 1, std::string::npos);
        out.push_back('\0');
    }
    out.push_back('\0');
    return true;
}

bool runFileDialog(FileDialogRequest& request) {
    State& s = state();
    s.fileDialog = request;
    s.extendedError = 0;
    DialogAnswer answer;
    if (!nextAnswer(answer) || answer.kind == DialogAnswer::Kind::Button) {
        s.extendedError = dlgflag::CderrDialogFailure;
        return false;
    }
    if (answer.kind == DialogAnswer::Kind::Fail) {
        s.extendedError = answer.error;
        return false;
    }
    if (answer.kind == DialogAnswer::Kind::Cancel || answer.paths.empty()) return false;
    std::string choice;
    if (!composeChoice(answer.paths, (request.flags & dlgflag::OfnAllowMultiSelect) != 0, choice)) {
        s.extendedError = dlgflag::CderrDialogFailure;
        return false;
    }
    if (utf16Length(choice) + 1 > request.maxFile) {
        s.extendedError = dlgflag::FnerrBufferTooSmall;
        return false;
    }
    request.file = std::move(choice);
    return true;
}

}  // namespace

void Dialogs::pushAnswer(DialogAnswer answer) { state().answers.push_back(std::move(answer)); }

size_t Dialogs::pendingAnswers() { return state().answers.size(); }

void Dialogs::reset() { state() = State{}; }

int Dialogs::messageBox(Window* owner, const std::string& text, const std::string& caption, uint32_t type) {
    state().messageBox = MessageBoxCall{owner, text, caption, type};
    DialogAnswer answer;
    if (!nextAnswer(answer)) return 0;
    switch (answer.kind) {
    case DialogAnswer::Kind::Button: return answer.buttonId;
    case DialogAnswer::Kind::Cancel: return dlgflag::IdCancel;
    default: return 0;
    }
}

bool Dialogs::getOpenFileName(FileDialogRequest& request) { return runFileDialog(request); }

bool Dialogs::getSaveFileName(FileDialogRequest& request) {
    return runFileDialog(request);
}

uint32_t Dialogs::extendedError() { return state().extendedError; }

bool Dialogs::browseForFolder(const FolderDialogRequest& request, std::string& path) {
    State& s = state();
    s.folderDialog = request;
    FolderDialog dialog;
    if (request.callback) request.callback(&dialog, dlgflag::BffmInitialized, 0, request.data);
    s.folderSelection = dialog.getSelection();
    DialogAnswer answer;
    if (!nextAnswer(answer) || answer.kind != DialogAnswer::Kind::Choose || answer.paths.empty()) return false;
    path = answer.paths.front();
    return true;
}

intptr_t Dialogs::dialogBox(Window* owner, const DialogTemplate& dialogTemplate, ModalDialog::Procedure procedure,
                           intptr_t param) {
    State& s = state();
    s.dialogBox = DialogBoxCall{owner, dialogTemplate.caption, -1};
    DialogAnswer answer;
    if (!procedure || s.answers.empty() || s.answers.front().kind == DialogAnswer::Kind::Fail) {
        nextAnswer(answer);
        return -1;
    }
    ModalDialog dialog(owner, dialogTemplate);
    procedure(&dialog, dlgmsg::InitDialog, 0, param);
    while (!dialog.isEnded() && nextAnswer(answer)) {
        const int id = answer.kind == DialogAnswer::Kind::Button ? answer.buttonId : dlgflag::IdCancel;
        procedure(&dialog, dlgmsg::Command, static_cast<uint16_t>(id), 0);
    }
    // Nobody left to answer a dialog still shown: it cannot be run headless.
    s.dialogBox.result = dialog.isEnded() ? dialog.getResult() : -1;
    return s.dialogBox.result;
}

const Dialogs::MessageBoxCall& Dialogs::lastMessageBox() { return state().messageBox; }
const Dialogs::DialogBoxCall& Dialogs::lastDialogBox() { return state().dialogBox; }
const FileDialogRequest& Dialogs::lastFileDialog() { return state().fileDialog; }
const FolderDialogRequest& Dialogs::lastFolderDialog() { return state().folderDialog; }
const std::string& Dialogs::lastFolderSelection() { return state().folderSelection; }

}  // namespace desktop
