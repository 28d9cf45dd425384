#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Vector.h"
#include "desktop/Menu.h"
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
    void reserved1(int32_t) override {}

    uint32_t getCommandId() const { return _commandId; }
    desktop::MenuHandle getMenuHandle() const { return _hmenu; }
    PlayerMenuItemWin* getParent() const { return _parent; }
    const mg::Vector<PlayerMenuItemWin*>& getChildren() const { return _children; }
    // Gives back the reference on the parent and forgets it.
    void detachFromParent();

protected:
    friend class PlayerMenuServiceWin;
    PlayerMenuItemWin(const std::string& menuId, const std::string& title);

    // Sends info to the item's entry in its parent's menu.
    bool updateEntry(const desktop::MenuItemInfo& info) const;

    PlayerMenuItemWin* _parent = nullptr;  // counted reference
    uint32_t _commandId = 0;
    desktop::MenuHandle _hmenu = 0;
    bool _menuBarEnabled = true;
    mg::Vector<PlayerMenuItemWin*> _children;  // in menu order
};

}  // namespace player
