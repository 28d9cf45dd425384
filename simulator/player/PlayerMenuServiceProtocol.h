#pragma once
#include <string>

#include "simulator/player/PlayerServiceProtocol.h"

namespace player {

class PlayerMenuItem;

// The window's menu bar as a tree of items named by text ids. Items are
// returned without a reference for the caller; null on failure.
class PlayerMenuServiceProtocol : public PlayerServiceProtocol {
public:
    // A top-level menu appended to the menu bar.
    virtual PlayerMenuItem* addItem(const std::string& menuId, const std::string& title) = 0;
    // An entry under the parent (the menu bar when the parent id names no
    // item) at the position given by order, clamped to the children.
    virtual PlayerMenuItem* addItem(const std::string& menuId, const std::string& title, const std::string& parentId,
                                    int order) = 0;
    virtual PlayerMenuItem* getItem(const std::string& menuId) = 0;
    // Removes the item with everything under it.
    virtual bool removeItem(const std::string& menuId) = 0;
    virtual void enableMenuBar(bool enabled) = 0;
};

}  // namespace player
