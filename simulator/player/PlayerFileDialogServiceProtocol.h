#pragma once
#include <string>
#include <vector>

#include "simulator/player/PlayerServiceProtocol.h"

namespace player {

// The open, save and folder dialogs. Paths are UTF-8; nothing chosen gives
// the empty text or list. Extensions list file types separated by ';', each
// a description, '|' and a pattern, or a bare pattern.
class PlayerFileDialogServiceProtocol : public PlayerServiceProtocol {
public:
    virtual std::string openSingleFile(const std::string& title, const std::string& directory,
                                       const std::string& extensions) = 0;
    virtual std::vector<std::string> openMultipleFiles(const std::string& title, const std::string& directory,
                                                       const std::string& extensions) = 0;
    virtual std::string saveFile(const std::string& title, const std::string& filename) = 0;
    virtual std::string openFolder(const std::string& title, const std::string& directory) = 0;
};

}  // namespace player
