/*
 * Answers message boxes, file and folder dialogs, and template dialogs. When the owner window is
 * shown on a display, each one runs modally through its presenter with ImGui frames. Otherwise it
 * takes the next answer from a queue filled by pushAnswer. One function-local State holds that
 * queue, the extended error and a copy of the latest request of each kind, which the last*
 * accessors return. File dialogs write the chosen paths back into the request; template dialogs
 * drive the caller's procedure with InitDialog and then Command messages.
 */
#include "desktop/Dialogs.h"

#include <imgui.h>

#include <deque>
#include <vector>

#include "desktop/Display.h"
#include "desktop/FileBrowser.h"
#include "desktop/Utf16.h"
#include "desktop/Window.h"
#include "desktop/WindowPresenter.h"

namespace desktop {
namespace {

// Created on first use; reset replaces every field at once, emptying the queue and all the
// records.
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

// Answers are taken first in, first out; on an empty queue this returns false and leaves answer
// untouched.
bool nextAnswer(DialogAnswer& answer) {
    auto& answers = state().answers;
    if (answers.empty()) return false;
    answer = std::move(answers.front());
    answers.pop_front();
    return true;
}

// The presenter of an owner shown on a display, else null.
WindowPresenter* presenterOf(const Window* owner) {
    return owner && !owner->isDestroyed() ? owner->getPresenter() : nullptr;
}

// What the user does in a dialog shown in the owner's window; closing the
// window cancels.
DialogAnswer askInWindow(WindowPresenter* presenter, const std::string& title, float width,
                         const std::function<bool(const DialogKeys&, DialogAnswer&)>& frame) {
    // A window closed before any frame sets an answer leaves this Cancel.
    DialogAnswer answer = DialogAnswer::cancel();
    presenter->runModal(title, width, [&](const DialogKeys& keys) { return frame(keys, answer); });
    return answer;
}

// The answer to the next dialog: the user's when the owner is shown, else the queue's.
bool answerFor(const Window* owner, DialogAnswer& answer, const std::string& title, float width,
               const std::function<bool(const DialogKeys&, DialogAnswer&)>& frame) {
    WindowPresenter* presenter = presenterOf(owner);
    // Headless, this fails when nothing is queued.
    if (!presenter) return nextAnswer(answer);
    answer = askInWindow(presenter, title, width, frame);
    return true;
}

struct BoxButton {
    const char* label;
    int id;
};

// A message box's buttons, the default first. Escape answers Cancel when the
// box has one, OK on an OK box, and nothing on a Yes/No box.
std::vector<BoxButton> boxButtons(uint32_t type, int& escapeId) {
    using namespace dlgflag;
    // Only the low four bits choose the button set; any value not listed gets a single OK.
    switch (type & 0xF) {
    case MbOkCancel: escapeId = IdCancel; return {{"OK", IdOk}, {"Cancel", IdCancel}};
    case MbYesNo: escapeId = 0; return {{"Yes", IdYes}, {"No", IdNo}};
    case MbYesNoCancel: escapeId = IdCancel; return {{"Yes", IdYes}, {"No", IdNo}, {"Cancel", IdCancel}};
    default: escapeId = IdOk; return {{"OK", IdOk}};
    }
}

// Pixels of a dialog unit of the templates' 8-point font, at scale 1.
constexpr float kUnitX = 1.5f;
constexpr float kUnitY = 1.625f;

// Draws the template's buttons and texts at their places; answers the id of
// the button pressed (Return presses the default one, Escape is IdCancel), 0
// for none.
int drawTemplate(const DialogTemplate& dialog, const DialogKeys& keys) {
    // These compare the low four bits of a control's style: value 1 marks the default button on a
    // Button and centring on a Static.
    constexpr uint32_t kTypeMask = 0xF, kDefaultButton = 0x1, kCentred = 0x1;
    const ImVec2 origin = ImGui::GetCursorPos();
    const float unitX = kUnitX * Display::screenScale(), unitY = kUnitY * Display::screenScale();
    // Escape is preset, so a clicked button or Return later in the loop overrides it; with several
    // default buttons, the last one wins.
    int pressed = keys.cancel ? dlgflag::IdCancel : 0;
    for (const DialogControl& control : dialog.controls) {
        const ImVec2 at(origin.x + control.rect.x * unitX, origin.y + control.rect.y * unitY);
        const ImVec2 size(control.rect.width * unitX, control.rect.height * unitY);
        WindowPresenter::coverText(control.text);
        ImGui::PushID(&control);
        if (control.className == "Button") {
            ImGui::SetCursorPos(at);
            if (ImGui::Button(control.text.c_str(), size)) pressed = control.id;
            if (keys.accept && (control.style & kTypeMask) == kDefaultButton) pressed = control.id;
        } else if (control.className == "Static") {
            const float textWidth = ImGui::CalcTextSize(control.text.c_str()).x;
            // A text wider than its box gives a negative indent, which the next line clamps to
            // zero.
            const float indent = (control.style & kTypeMask) == kCentred ? (size.x - textWidth) / 2 : 0;
            ImGui::SetCursorPos(ImVec2(at.x + (indent > 0 ? indent : 0), at.y));
            ImGui::TextUnformatted(control.text.c_str());
        }
        ImGui::PopID();
    }
    // Moving the cursor to the template's bottom edge and placing an empty item makes the layout
    // count the dialog's full height.
    ImGui::SetCursorPos(ImVec2(origin.x, origin.y + dialog.rect.height * unitY));
    ImGui::Dummy(ImVec2(0, 0));
    return pressed;
}

// A file or folder dialog in the owner's window.
bool browse(const Window* owner, DialogAnswer& answer, const std::string& title, FileBrowser browser) {
    return answerFor(owner, answer, title, 560,
                     [&browser](const DialogKeys& keys, DialogAnswer& out) {
                         // The browser returns true while it stays open; once it closes, its
                         // answer becomes the dialog's.
                         if (browser.frame(keys)) return true;
                         out = browser.answer();
                         return false;
                     });
}

// The choice in the form the request asks for; false when the paths do not
// share one folder.
bool composeChoice(const std::vector<std::string>& paths, bool multiple, std::string& out) {
    // Requires a non-empty list (runFileDialog checks this). Several paths become the folder, a
    // NUL, each name followed by a NUL, and a final NUL: "/a/x" and "/a/y" give "/a\0x\0y\0\0",
    // and "/x" and "/y" give "/\0x\0y\0\0".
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
        // Each path must repeat the first one's prefix up to and including its last slash, add a
        // non-empty name and contain no further slash.
        if (path.size() <= slash + 1 || path.compare(0, slash + 1, first, 0, slash + 1) != 0 ||
            path.find('/', slash + 1) != std::string::npos)
            return false;
        out.append(path, slash + 1, std::string::npos);
        out.push_back('\0');
    }
    out.push_back('\0');
    return true;
}

bool runFileDialog(FileDialogRequest& request, bool save) {
    State& s = state();
    // The request is recorded before anything else, and the error is cleared so that it describes
    // only this call.
    s.fileDialog = request;
    s.extendedError = 0;
    DialogAnswer answer;
    const FileBrowser::Mode mode = save ? FileBrowser::Mode::Save
                                   : (request.flags & dlgflag::OfnAllowMultiSelect) ? FileBrowser::Mode::OpenMultiple
                                                                                    : FileBrowser::Mode::Open;
    // Only the text before the first NUL in the request's file is proposed as the name.
    const std::string proposed = request.file.substr(0, request.file.find('\0'));
    const std::string title = request.title.empty() ? std::string(save ? "Save As" : "Open") : request.title;
    // No answer at all, or a button press, which means nothing to a file dialog, counts as a
    // dialog failure.
    if (!browse(request.owner, answer, title, FileBrowser(mode, request.initialDir, proposed, request.filter)) ||
        answer.kind == DialogAnswer::Kind::Button) {
        s.extendedError = dlgflag::CderrDialogFailure;
        return false;
    }
    if (answer.kind == DialogAnswer::Kind::Fail) {
        s.extendedError = answer.error;
        return false;
    }
    // Cancelling returns false with the extended error still zero.
    if (answer.kind == DialogAnswer::Kind::Cancel || answer.paths.empty()) return false;
    std::string choice;
    if (!composeChoice(answer.paths, (request.flags & dlgflag::OfnAllowMultiSelect) != 0, choice)) {
        s.extendedError = dlgflag::CderrDialogFailure;
        return false;
    }
    // maxFile counts UTF-16 units including the terminator: a 10-unit choice needs at least 11.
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
    // The call is recorded even when no answer follows.
    state().messageBox = MessageBoxCall{owner, text, caption, type};
    DialogAnswer answer;
    int escapeId = 0;
    const std::vector<BoxButton> buttons = boxButtons(type, escapeId);
    const auto frame = [&](const DialogKeys& keys, DialogAnswer& out) {
        WindowPresenter::coverText(text);
        ImGui::PushTextWrapPos(0);
        ImGui::TextUnformatted(text.c_str());
        ImGui::PopTextWrapPos();
        ImGui::Spacing();
        // Return presses the first, default button; Escape gives escapeId, which is 0 on a Yes/No
        // box, so the box stays open.
        int pressed = keys.accept ? buttons.front().id : keys.cancel ? escapeId : 0;
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (i > 0) ImGui::SameLine();
            if (ImGui::Button(buttons[i].label, ImVec2(80 * Display::screenScale(), 0))) pressed = buttons[i].id;
        }
        if (pressed == 0) return true;
        out = DialogAnswer::button(pressed);
        return false;
    };
    // Closing the window answers as Escape does (a Yes/No box: No).
    if (WindowPresenter* presenter = presenterOf(owner)) {
        answer = askInWindow(presenter, caption, 360, frame);
        if (answer.kind == DialogAnswer::Kind::Cancel) answer = DialogAnswer::button(escapeId ? escapeId : dlgflag::IdNo);
    } else if (!nextAnswer(answer)) {
        // Headless with nothing queued, the box returns 0.
        return 0;
    }
    switch (answer.kind) {
    case DialogAnswer::Kind::Button: return answer.buttonId;
    // A queued Cancel gives IdCancel even on a Yes/No box; a Fail or Choose answer gives 0.
    case DialogAnswer::Kind::Cancel: return dlgflag::IdCancel;
    default: return 0;
    }
}

bool Dialogs::getOpenFileName(FileDialogRequest& request) { return runFileDialog(request, false); }

bool Dialogs::getSaveFileName(FileDialogRequest& request) { return runFileDialog(request, true); }

uint32_t Dialogs::extendedError() { return state().extendedError; }

bool Dialogs::browseForFolder(const FolderDialogRequest& request, std::string& path) {
    State& s = state();
    s.folderDialog = request;
    FolderDialog dialog;
    // The callback hears BffmInitialized first and may set the selection, which then becomes the
    // starting folder and is recorded.
    if (request.callback) request.callback(&dialog, dlgflag::BffmInitialized, 0, request.data);
    s.folderSelection = dialog.getSelection();
    DialogAnswer answer;
    if (!browse(request.owner, answer, request.title.empty() ? std::string("Browse For Folder") : request.title,
                FileBrowser(FileBrowser::Mode::Folder, dialog.getSelection(), "", "")) ||
        answer.kind != DialogAnswer::Kind::Choose || answer.paths.empty())
        return false;
    // Only a Choose answer with at least one path succeeds; path is written only then.
    path = answer.paths.front();
    return true;
}

intptr_t Dialogs::dialogBox(Window* owner, const DialogTemplate& dialogTemplate, ModalDialog::Procedure procedure,
                           intptr_t param) {
    State& s = state();
    // The result stays -1 in the record until a dialog actually ends.
    s.dialogBox = DialogBoxCall{owner, dialogTemplate.caption, -1};
    DialogAnswer answer;
    if (WindowPresenter* presenter = presenterOf(owner)) {
        // A shown owner without a procedure gets -1 and nothing is drawn.
        if (!procedure) return -1;
        ModalDialog dialog(owner, dialogTemplate);
        procedure(&dialog, dlgmsg::InitDialog, 0, param);
        // Each press sends Command with the id cut to 16 bits and a zero second parameter.
        const auto press = [&](int id) { procedure(&dialog, dlgmsg::Command, static_cast<uint16_t>(id), 0); };
        presenter->runModal(dialogTemplate.caption, dialogTemplate.rect.width * kUnitX + 16,
                            [&](const DialogKeys& keys) {
                                const int id = drawTemplate(dialogTemplate, keys);
                                if (id) press(id);
                                return !dialog.isEnded();
                            });
        // A window closed under the dialog closes it as its close button does.
        if (!dialog.isEnded()) press(dlgflag::IdCancel);
        s.dialogBox.result = dialog.isEnded() ? dialog.getResult() : -1;
        return s.dialogBox.result;
    }
    // Headless without a procedure, with an empty queue, or with a Fail in front, one answer is
    // consumed if there is one and the result is -1.
    if (!procedure || s.answers.empty() || s.answers.front().kind == DialogAnswer::Kind::Fail) {
        nextAnswer(answer);
        return -1;
    }
    ModalDialog dialog(owner, dialogTemplate);
    procedure(&dialog, dlgmsg::InitDialog, 0, param);
    // Each queued answer is one press until the procedure ends the dialog; answers left over stay
    // queued for later dialogs.
    while (!dialog.isEnded() && nextAnswer(answer)) {
        // Any answer other than Button, such as Cancel or Choose, presses IdCancel.
        const int id = answer.kind == DialogAnswer::Kind::Button ? answer.buttonId : dlgflag::IdCancel;
        procedure(&dialog, dlgmsg::Command, static_cast<uint16_t>(id), 0);
    }
    // Nobody left to answer a dialog still shown: it cannot be run headless.
    s.dialogBox.result = dialog.isEnded() ? dialog.getResult() : -1;
    return s.dialogBox.result;
}

// These references point into the shared State, so the next call of the same kind or a reset
// overwrites what they show.
const Dialogs::MessageBoxCall& Dialogs::lastMessageBox() { return state().messageBox; }
const Dialogs::DialogBoxCall& Dialogs::lastDialogBox() { return state().dialogBox; }
const FileDialogRequest& Dialogs::lastFileDialog() { return state().fileDialog; }
const FolderDialogRequest& Dialogs::lastFolderDialog() { return state().folderDialog; }
const std::string& Dialogs::lastFolderSelection() { return state().folderSelection; }

}  // namespace desktop
