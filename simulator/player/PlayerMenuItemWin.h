#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Menu.h"
#include "simulator/player/PlayerMenuItem.h"

namespace player {

// A menu item backed by an entry of the window's menu: its parent's menu
// holds the entry under the item's command id.
class PlayerMenuItemWin : public PlayerMenuItem {
public:
    static PlayerMenuItemWin* create(const std::string& menuId, const std::string& title);
    ~PlayerMenuItemWin() override;

    void setTitle(const std::string& title) override;
    void setEnabled(bool enabled) override;
    void setChecked(bool checked) override;
    // The desktop menus show no shortcuts; nothing to do.
    void setShortcut(int32_t key) override;

    uint32_t getCommandId() const { return _commandId; }
    platform::MenuHandle getMenuHandle() const { return _hmenu; }
    PlayerMenuItemWin* getParent() const { return _parent; }
    const std::vector<PlayerMenuItemWin*>& getChildren() const { return _children; }
    // Gives back the reference on the parent and forgets it.
    void detachFromParent();

protected:
    friend class PlayerMenuServiceWin;
    PlayerMenuItemWin(const std::string& menuId, const std::string& title);

    // Sends info to the item's entry in its parent's menu.
    bool updateEntry(const platform::MenuItemInfo& info) const;
    void insertChild(size_t position, PlayerMenuItemWin* child);
    void eraseChild(size_t position);

    PlayerMenuItemWin* _parent = nullptr;  // counted reference
    uint32_t _commandId = 0;
    platform::MenuHandle _hmenu = 0;
    bool _menuBarEnabled = true;
    std::vector<PlayerMenuItemWin*> _children;  // counted references, in menu order
};

}  // namespace player
