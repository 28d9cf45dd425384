/*
 * Shows the system's open, save and folder dialogs and turns their answers into UTF-8 paths. Both
 * open calls go through openMultipleInternal: it builds a filter from the extensions text, starts
 * in the given folder or the working directory, and splits a multi-select answer into a folder and
 * names to join. saveFile first checks that the proposed name fits the answer's room. openFolder
 * hands its start folder to folderBrowseCallback, which selects that folder once the dialog is
 * ready. A cancelled or failed dialog gives the empty text or list.
 */
#include "simulator/player/PlayerFileDialogServiceWin.h"

#include <cerrno>
#include <unistd.h>

#include "engine/base/Log.h"
#include "desktop/Dialogs.h"
#include "desktop/Utf16.h"

namespace player {

using namespace desktop::dlgflag;

namespace {

// Room for the choice, in UTF-16 units: one path, or a folder and many names.
const size_t kPathUnits = 260;
const size_t kMultipleUnits = 0x4100;

const uint32_t kOpenOneFlags =
    OfnDontAddToRecent | OfnEnableSizing | OfnLongNames | OfnFileMustExist | OfnPathMustExist | OfnHideReadOnly;
// The explorer style goes with multi-select, so the answer is a folder and names separated by NUL.
const uint32_t kOpenManyFlags = kOpenOneFlags | OfnExplorer | OfnAllowMultiSelect;
// Unlike opening, saving does not require the file to exist, so a new name can be chosen.
const uint32_t kSaveFlags = OfnDontAddToRecent | OfnEnableSizing | OfnLongNames | OfnPathMustExist | OfnHideReadOnly;

const char kAllFiles[] = "All Files (*.*)\0*.*\0";  // the literal's own NUL closes the list

// sizeof keeps the embedded NULs and the literal's own NUL; constructing from the bare pointer
// would stop at the first NUL.
std::string allFilesFilter() { return std::string(kAllFiles, sizeof kAllFiles); }

std::string currentDirectory() {
    // Starts with 256 bytes and doubles while getcwd reports ERANGE; any other error gives the
    // empty text. c_str() cuts the result at the path's NUL.
    std::string buffer(256, '\0');
    for (;;) {
        if (::getcwd(&buffer[0], buffer.size())) return buffer.c_str();
        if (errno != ERANGE) return std::string();
        buffer.resize(buffer.size() * 2);
    }
}

// The NUL-separated strings of a dialog's choice, up to the empty one.
std::vector<std::string> splitChoice(const std::string& choice) {
    // Example: "C:/dir\0a.txt\0b.txt\0\0" gives "C:/dir", "a.txt" and "b.txt". No part is ever
    // empty.
    std::vector<std::string> parts;
    size_t pos = 0;
    while (pos < choice.size()) {
        size_t end = choice.find('\0', pos);
        if (end == std::string::npos) end = choice.size();
        // An empty string between two NULs ends the list.
        if (end == pos) break;
        parts.push_back(choice.substr(pos, end - pos));
        pos = end + 1;
    }
    return parts;
}

}  // namespace

std::vector<std::string> splitWide(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> parts;
    // An empty delimiter could never be found, so the text comes back as one part.
    if (delimiter.empty()) return {text};
    // Appending the delimiter ends the last part like every other, so find never returns npos
    // below. Example: "" becomes ";" and gives one empty part.
    const std::string whole = text + delimiter;
    size_t pos = 0;
    while (pos < whole.size()) {
        size_t next = whole.find(delimiter, pos);
        parts.push_back(whole.substr(pos, next - pos));
        pos = next + delimiter.size();
    }
    return parts;
}

// Example: "Images|*.png;*.txt" gives "Images (*.png)\0*.png\0*.txt (*.txt)\0*.txt\0\0"; a bare
// pattern is its own description.
std::string PlayerFileDialogServiceWin::buildFilter(const std::string& extensions) {
    if (extensions.empty()) return allFilesFilter();
    std::string filter;
    for (const auto& entry : splitWide(extensions, ";")) {
        std::vector<std::string> parts = splitWide(entry, "|");
        // splitWide always returns at least one part, so parts[0] exists.
        const std::string& description = parts[0];
        const std::string& pattern = parts.size() >= 2 ? parts[1] : parts[0];
        filter += description + " (" + pattern + ")";
        filter.push_back('\0');
        filter += pattern;
        filter.push_back('\0');
    }
    // The extra NUL ends the whole list.
    filter.push_back('\0');
    return filter;
}

std::vector<std::string> PlayerFileDialogServiceWin::openMultipleInternal(const std::string& title,
                                                                          const std::string& directory,
                                                                          const std::string& extensions,
                                                                          bool multiple) {
    desktop::FileDialogRequest request;
    request.owner = _hwnd;
    request.filter = buildFilter(extensions);
    request.title = title;
    request.initialDir = directory.empty() ? currentDirectory() : directory;
    // The multi-select answer gets far more room, since it holds a folder and every chosen name.
    request.maxFile = multiple ? kMultipleUnits : kPathUnits;
    request.flags = multiple ? kOpenManyFlags : kOpenOneFlags;

    // A cancelled or failed dialog gives an empty list; only a non-zero extended error code is
    // logged.
    if (!desktop::Dialogs::getOpenFileName(request)) {
        if (uint32_t code = desktop::Dialogs::extendedError())
            mg::log("PlayerFileDialogServiceWin::openMultipleInternal() - failed, title (%s),  error code = %u",
                    title.c_str(), code);
        return {};
    }

    // c_str() cuts the answer at its first NUL, leaving just the path.
    if (!multiple) return {request.file.c_str()};
    std::vector<std::string> parts = splitChoice(request.file);
    // One part is already the full path of a single chosen file; no parts is returned as the empty
    // list.
    if (parts.size() <= 1) return parts;
    std::string folder = parts[0];
    // Example: "C:/dir", "a.txt" and "b.txt" give "C:/dir/a.txt" and "C:/dir/b.txt". The folder
    // part is never empty, so back() is valid.
    if (folder.back() != '/') folder.push_back('/');
    std::vector<std::string> paths;
    paths.reserve(parts.size() - 1);
    for (size_t i = 1; i < parts.size(); ++i) paths.push_back(folder + parts[i]);
    return paths;
}

std::string PlayerFileDialogServiceWin::openSingleFile(const std::string& title, const std::string& directory,
                                                       const std::string& extensions) {
    std::vector<std::string> paths = openMultipleInternal(title, directory, extensions, false);
    return paths.empty() ? std::string() : paths.front();
}

std::vector<std::string> PlayerFileDialogServiceWin::openMultipleFiles(const std::string& title,
                                                                       const std::string& directory,
                                                                       const std::string& extensions) {
    return openMultipleInternal(title, directory, extensions, true);
}

std::string PlayerFileDialogServiceWin::saveFile(const std::string& title, const std::string& filename) {
    // The proposed name shares the room of the answer; a longer one could never come back.
    if (desktop::utf16Length(filename) > kPathUnits) {
        mg::log("PlayerFileDialogServiceWin::saveFile() - file name too long, title (%s)", title.c_str());
        return std::string();
    }
    desktop::FileDialogRequest request;
    request.owner = _hwnd;
    request.filter = allFilesFilter();
    request.title = title;
    // The proposed name is filled in before the dialog opens and comes back replaced by the
    // choice.
    request.file = filename;
    request.maxFile = kPathUnits;
    request.flags = kSaveFlags;
    if (desktop::Dialogs::getSaveFileName(request)) return request.file.c_str();
    if (uint32_t code = desktop::Dialogs::extendedError())
        mg::log("PlayerFileDialogServiceWin::saveFile() - failed, title (%s),  error code = %u", title.c_str(), code);
    return std::string();
}

int PlayerFileDialogServiceWin::folderBrowseCallback(desktop::FolderDialog* dialog, uint32_t message, intptr_t,
                                                     void* data) {
    // Once the dialog reports it is ready, it selects the start folder that openFolder passed in
    // data; any other message is ignored.
    if (message == BffmInitialized && data) dialog->setSelection(*static_cast<const std::string*>(data));
    return 0;
}

std::string PlayerFileDialogServiceWin::openFolder(const std::string& title, const std::string& directory) {
    // start must stay alive until browseForFolder returns, because the callback reads it through
    // request.data.
    std::string start = directory.empty() ? currentDirectory() : directory;
    desktop::FolderDialogRequest request;
    request.owner = _hwnd;
    request.title = title;
    request.flags = BifReturnOnlyFsDirs | BifNewDialogStyle | BifNoNewFolderButton;
    request.callback = &PlayerFileDialogServiceWin::folderBrowseCallback;
    request.data = &start;
    std::string path;
    return desktop::Dialogs::browseForFolder(request, path) ? path : std::string();
}

}  // namespace player
