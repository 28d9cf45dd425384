#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "simulator/player/PlayerMenuItemWin.h"
#include "simulator/player/PlayerMenuServiceProtocol.h"

namespace desktop {
class Window;
}

namespace player {

class PlayerMenuServiceWin : public PlayerMenuServiceProtocol {
public:
    // Takes over the window's menu bar, making one when it has none.
    explicit PlayerMenuServiceWin(desktop::Window* hwnd);
    ~PlayerMenuServiceWin() override;

    PlayerMenuItem* addItem(const std::string& menuId, const std::string& title) override;
    PlayerMenuItem* addItem(const std::string& menuId, const std::string& title, const std::string& parentId,
                            int order) override;
    PlayerMenuItem* getItem(const std::string& menuId) override;
    bool removeItem(const std::string& menuId) override;
    void enableMenuBar(bool enabled) override;

    // The item whose command id is the low 16 bits of commandId, or null.
    PlayerMenuItemWin* itemForCommand(uint32_t commandId) const;

protected:
    bool detachItem(std::string menuId, bool renumber);
    void reorderChildren(PlayerMenuItemWin* parent);
    uint16_t nextCommandId();

    desktop::Window* _hwnd;
    bool _menuBarEnabled = true;
    PlayerMenuItemWin _root;
    std::unordered_map<std::string, PlayerMenuItemWin*> _items;
    std::unordered_map<uint16_t, std::string> _commands;

    // Shared by all menu services: the first item of the process gets 4097.
    static uint16_t _commandCounter;
};

}  // namespace player
