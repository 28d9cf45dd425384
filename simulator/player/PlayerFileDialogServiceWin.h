#pragma once
#include <cstdint>

#include "simulator/player/PlayerFileDialogServiceProtocol.h"

namespace desktop {
class FolderDialog;
class Window;
}  // namespace desktop

namespace player {

// Splits the text at every delimiter; empty parts are kept ("a;;b" gives
// "a", "" and "b"; "a;" gives "a" and "").
std::vector<std::string> splitWide(const std::string& text, const std::string& delimiter);

class PlayerFileDialogServiceWin : public PlayerFileDialogServiceProtocol {
public:
    explicit PlayerFileDialogServiceWin(desktop::Window* hwnd) : _hwnd(hwnd) {}

    std::string openSingleFile(const std::string& title, const std::string& directory,
                               const std::string& extensions) override;
    std::vector<std::string> openMultipleFiles(const std::string& title, const std::string& directory,
                                               const std::string& extensions) override;
    std::string saveFile(const std::string& title, const std::string& filename) override;
    std::string openFolder(const std::string& title, const std::string& directory) override;

    // The filter of the open dialog: description and pattern strings, each
    // ended by NUL, then one more NUL.
    static std::string buildFilter(const std::string& extensions);
    static int folderBrowseCallback(desktop::FolderDialog* dialog, uint32_t message, intptr_t param, void* data);

protected:
    std::vector<std::string> openMultipleInternal(const std::string& title, const std::string& directory,
                                                  const std::string& extensions, bool multiple);

    desktop::Window* _hwnd;
};

}  // namespace player
