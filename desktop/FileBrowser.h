#pragma once
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "desktop/DialogAnswer.h"

namespace desktop {

struct DialogKeys;

// The contents of an open, save or folder dialog shown in a window: a
// folder's entries (sub-folders first, then the files its filter lets
// through), a name field and the filter's choice. Drawn one frame at a time
// inside a modal dialog; its answer is a DialogAnswer as a headless run
// gives: full paths, or cancel.
class FileBrowser {
public:
    enum class Mode { Open, OpenMultiple, Save, Folder };

    // `filter` holds (description, pattern) pairs as in FileDialogRequest;
    // `name` is the name proposed in the name field.
    FileBrowser(Mode mode, const std::string& folder, const std::string& name, const std::string& filter);

    // One frame of the contents; false once the user has answered.
    bool frame(const DialogKeys& keys);
    const DialogAnswer& answer() const { return _answer; }

    // True when the name matches one of the ';'-separated patterns ("*.*"
    // and "*" match every name).
    static bool matches(const std::string& patterns, const std::string& name);

private:
    struct Entry {
        std::string name;
        bool folder;
    };

    void enter(const std::string& folder);
    // Answers with the choice, or moves into a chosen folder; false when
    // there is nothing to answer with yet.
    bool accept();
    std::string pathOf(const std::string& name) const;

    Mode _mode;
    std::string _folder;
    std::string _name;
    std::vector<std::pair<std::string, std::string>> _filters;  // description, patterns
    int _filterIndex = 0;
    std::vector<Entry> _entries;
    std::set<std::string> _selected;
    std::string _problem;
    bool _focusName = true;  // the name field takes the keys when the dialog opens
    DialogAnswer _answer;
};

}  // namespace desktop
