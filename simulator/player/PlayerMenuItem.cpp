/*
 * Holds an item's id, title and flags; these setters only store the value, and PlayerMenuItemWin
 * overrides them to change the real menu entry too.
 */
#include "simulator/player/PlayerMenuItem.h"

namespace player {

PlayerMenuItem::PlayerMenuItem(const std::string& menuId, const std::string& title)
    : _menuId(menuId), _title(title) {}

PlayerMenuItem::~PlayerMenuItem() = default;

void PlayerMenuItem::setTitle(const std::string& title) { _title = title; }
void PlayerMenuItem::setEnabled(bool enabled) { _enabled = enabled; }
void PlayerMenuItem::setChecked(bool checked) { _checked = checked; }

}  // namespace player
