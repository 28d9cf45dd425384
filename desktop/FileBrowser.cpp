/*
 * The constructor parses the filter string and enters the start folder. enter rebuilds the sorted
 * entry list for _folder and the chosen filter, clearing the selection and any problem text. frame
 * draws one ImGui frame, updates _selected and _name from clicks, and calls accept when the user
 * confirms. accept turns the selection or typed name into the DialogAnswer, or moves into a folder
 * and keeps the dialog open.
 */
#include "desktop/FileBrowser.h"

#include <fnmatch.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <filesystem>

#include "desktop/Display.h"
#include "desktop/WindowPresenter.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// NUL-separated strings up to the first empty one.
std::vector<std::string> splitNul(const std::string& text) {
    // For example, "Text\0*.txt\0\0" gives {"Text", "*.txt"}; parsing stops at the first empty
    // part or the end of the text.
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\0', start);
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty()) break;
        parts.push_back(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

bool isFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

}  // namespace

FileBrowser::FileBrowser(Mode mode, const std::string& folder, const std::string& name, const std::string& filter)
    : _mode(mode), _name(name) {
    const std::vector<std::string> parts = splitNul(filter);
    // A trailing description with no pattern is dropped.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) _filters.emplace_back(parts[i], parts[i + 1]);
    // _filters is never empty, which enter relies on when it indexes it with _filterIndex.
    if (_filters.empty()) _filters.emplace_back("All Files (*.*)", "*.*");
    std::error_code error;
    std::string start = folder;
    // Falls back to the working directory when the folder is empty or not a directory.
    if (start.empty() || !isFolder(start)) start = fs::current_path(error).string();
    enter(start);
}

bool FileBrowser::matches(const std::string& patterns, const std::string& name) {
    size_t start = 0;
    // The `<=` also checks the empty piece after a trailing ';', which then matches nothing. For
    // example, "*.txt;*.md" against "a.md" fails on the first pattern and matches on the second.
    while (start <= patterns.size()) {
        size_t end = patterns.find(';', start);
        if (end == std::string::npos) end = patterns.size();
        const std::string pattern = patterns.substr(start, end - start);
        if (pattern == "*.*" || pattern == "*" || (!pattern.empty() && fnmatch(pattern.c_str(), name.c_str(), 0) == 0))
            return true;
        start = end + 1;
    }
    return false;
}

void FileBrowser::enter(const std::string& folder) {
    std::error_code error;
    // Normalising resolves ".." from Up; "/a/b/.." becomes "/a/", and the trailing slash is then
    // trimmed to "/a", while "/" stays as it is.
    fs::path path = fs::absolute(folder, error).lexically_normal();
    std::string text = path.string();
    if (text.size() > 1 && text.back() == '/') text.pop_back();
    _folder = text;
    _selected.clear();
    _problem.clear();
    _entries.clear();
    const std::string& patterns = _filters[static_cast<size_t>(_filterIndex)].second;
    // Listing stops at the first error and keeps what was read, so an unreadable folder shows no
    // entries.
    for (fs::directory_iterator it(_folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Names starting with a dot are hidden.
        if (name.empty() || name[0] == '.') continue;
        std::error_code kindError;
        const bool folderEntry = it->is_directory(kindError);
        // Folders are always listed. Files are left out in Folder mode and otherwise must match
        // the current filter's patterns.
        if (!folderEntry && (_mode == Mode::Folder || !matches(patterns, name))) continue;
        _entries.push_back({name, folderEntry});
    }
    // Folders sort before files, and within each group names sort by byte order.
    std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
        return a.folder != b.folder ? a.folder : a.name < b.name;
    });
}

std::string FileBrowser::pathOf(const std::string& name) const {
    // An absolute name typed by the user is used as given.
    if (!name.empty() && name[0] == '/') return name;
    // Avoids a double slash at the root.
    return _folder == "/" ? "/" + name : _folder + "/" + name;
}

bool FileBrowser::accept() {
    std::vector<std::string> paths;
    if (_mode == Mode::Folder) {
        // In Folder mode the answer is the one selected sub-folder, or the current folder when
        // none or several are selected.
        paths.push_back(_selected.size() == 1 ? pathOf(*_selected.begin()) : _folder);
    } else if (_mode == Mode::OpenMultiple && _selected.size() > 1) {
        for (const auto& name : _selected) paths.push_back(pathOf(name));
    } else {
        if (_name.empty()) return false;
        const std::string path = pathOf(_name);
        // A typed folder name moves into that folder instead of answering.
        if (isFolder(path)) {
            _name.clear();
            enter(path);
            return false;
        }
        std::error_code error;
        const bool exists = fs::exists(path, error);
        const bool folderExists = isFolder(fs::path(path).parent_path().string());
        // Open modes need the file to exist; every mode needs its parent folder to exist.
        if ((_mode != Mode::Save && !exists) || !folderExists) {
            _problem = (_mode == Mode::Save ? "No such folder: " : "No such file: ") + path;
            return false;
        }
        paths.push_back(path);
    }
    _answer = DialogAnswer::choose(paths);
    return true;
}

bool FileBrowser::frame(const DialogKeys& keys) {
    // The cancel key ends the dialog before anything is drawn.
    if (keys.cancel) {
        _answer = DialogAnswer::cancel();
        return false;
    }
    WindowPresenter::coverText(_folder);
    ImGui::TextUnformatted(_folder.c_str());
    ImGui::SameLine();
    // At "/" the parent is "/" itself, so Up stays put.
    if (ImGui::SmallButton("Up")) enter(fs::path(_folder).parent_path().string());

    std::string enterFolder;
    bool chosen = false;
    // The list takes what the window leaves of its height, up to 240 pixels at scale 1.
    const float scale = Display::screenScale();
    // For example, at scale 1 a 500-pixel viewport gives min(240, 330) = 240, and a 200-pixel
    // viewport gives max(60, 30) = 60.
    const float listHeight =
        std::min(240 * scale, std::max(60 * scale, ImGui::GetMainViewport()->Size.y - 170 * scale));
    ImGui::BeginChild("entries", ImVec2(0, listHeight), true);
    for (const Entry& entry : _entries) {
        const bool selected = _selected.count(entry.name) != 0;
        const std::string label = entry.folder ? entry.name + "/" : entry.name;
        WindowPresenter::coverText(label);
        if (!ImGui::Selectable(label.c_str(), selected, ImGuiSelectableFlags_AllowDoubleClick)) continue;
        const bool twice = ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
        // A double-click on a folder enters it in any mode. A single click selects it and clears
        // the name, except in Folder mode, where it falls through to the selection code below.
        if (entry.folder && (twice || _mode != Mode::Folder)) {
            if (twice) enterFolder = entry.name;
            if (_mode == Mode::Folder) continue;
            if (!twice) {
                _selected = {entry.name};
                _name.clear();
            }
            continue;
        }
        // Ctrl-click toggles entries only in OpenMultiple.
        if (_mode == Mode::OpenMultiple && ImGui::GetIO().KeyCtrl) {
            if (selected)
                _selected.erase(entry.name);
            else
                _selected.insert(entry.name);
        } else {
            _selected = {entry.name};
        }
        // The name field follows a single file selection; several selected files clear it.
        if (!entry.folder) _name = _selected.size() == 1 ? *_selected.begin() : std::string();
        // A double-click on a file confirms at the end of the frame.
        chosen = twice && !entry.folder;
    }
    ImGui::EndChild();
    // Entering is deferred to here because enter clears _entries, which the loop above iterates.
    if (!enterFolder.empty()) enter(pathOf(enterFolder));

    if (_mode != Mode::Folder) {
        ImGui::SetNextItemWidth(-1);
        // Focus is given on the first frame only.
        if (_focusName) ImGui::SetKeyboardFocusHere();
        _focusName = false;
        ImGui::InputText("##name", &_name);
        // In Save mode with only one filter, the filter box is hidden.
        if (_filters.size() > 1 || _mode != Mode::Save) {
            ImGui::SetNextItemWidth(-1);
            if (ImGui::BeginCombo("##filter", _filters[static_cast<size_t>(_filterIndex)].first.c_str())) {
                for (size_t i = 0; i < _filters.size(); ++i) {
                    if (ImGui::Selectable(_filters[i].first.c_str(), static_cast<int>(i) == _filterIndex)) {
                        _filterIndex = static_cast<int>(i);
                        // Re-entering the same folder re-filters the list and clears the
                        // selection.
                        enter(_folder);
                    }
                }
                ImGui::EndCombo();
            }
        }
    }
    if (!_problem.empty()) ImGui::TextUnformatted(_problem.c_str());

    const bool ok = ImGui::Button(_mode == Mode::Save ? "Save" : _mode == Mode::Folder ? "Choose" : "Open");
    ImGui::SameLine();
    if (ImGui::Button("Cancel")) {
        _answer = DialogAnswer::cancel();
        return false;
    }
    // accept can return false after showing a problem or entering a folder; the dialog then stays
    // open.
    if ((ok || chosen || keys.accept) && accept()) return false;
    return true;
}

}  // namespace desktop
