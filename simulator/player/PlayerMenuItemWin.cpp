/*
 * Items come from create autoreleased, and the menu service gives them a command id, a counted
 * parent and, once they have children, their own submenu. Each setter writes an info record to the
 * item's entry in the parent's menu through updateEntry. It keeps the new value only when that
 * write succeeds, and logs the error code when it fails. The destructor gives back the parent
 * reference and destroys the item's own submenu, if it has one.
 */
#include "simulator/player/PlayerMenuItemWin.h"

#include "engine/base/Log.h"
#include "desktop/SystemError.h"

namespace player {

using namespace desktop::menuflag;

PlayerMenuItemWin* PlayerMenuItemWin::create(const std::string& menuId, const std::string& title) {
    auto* item = new PlayerMenuItemWin(menuId, title);
    // The item belongs to the autorelease pool; unless something retains it, the pool frees it.
    item->autorelease();
    return item;
}

PlayerMenuItemWin::PlayerMenuItemWin(const std::string& menuId, const std::string& title)
    : PlayerMenuItem(menuId, title) {}

PlayerMenuItemWin::~PlayerMenuItemWin() {
    // The parent reference is given back before this item's own submenu is destroyed.
    detachFromParent();
    if (_hmenu) {
        mg::log("PlayerMenuItemWin::~PlayerMenuItemWin() - %s (HMENU)", _menuId.c_str());
        desktop::Menu::destroy(_hmenu);
    } else {
        mg::log("PlayerMenuItemWin::~PlayerMenuItemWin() - %s", _menuId.c_str());
    }
}

void PlayerMenuItemWin::detachFromParent() {
    if (_parent) _parent->release();
    _parent = nullptr;
}

bool PlayerMenuItemWin::updateEntry(const desktop::MenuItemInfo& info) const {
    if (!_parent) {
        // With no parent there is no menu to write to; the error code is set so the callers' logs
        // report one.
        desktop::setLastError(desktop::errc::InvalidMenuHandle);
        return false;
    }
    return desktop::Menu::setItemInfo(_parent->_hmenu, _commandId, info);
}

void PlayerMenuItemWin::setTitle(const std::string& title) {
    if (title.empty()) {
        mg::log("MenuServiceWin::setTitle() - can not set menu title to empty, menu id (%s)", _menuId.c_str());
        return;
    }
    desktop::MenuItemInfo info;
    info.mask = MaskType | MaskString;
    // The title "-" turns the entry into a separator instead of text.
    info.type = title == "-" ? TypeSeparator : TypeString;
    info.text = title;
    if (updateEntry(info)) {
        _title = title;
    } else {
        mg::log("MenuServiceWin::setTitle() - set menu title failed, menu id (%s). error code = %u", _menuId.c_str(),
                desktop::lastError());
    }
}

void PlayerMenuItemWin::setEnabled(bool enabled) {
    desktop::MenuItemInfo info;
    info.mask = MaskState;
    // While the menu bar is disabled the entry stays greyed even when enabled is true, but
    // _enabled still records what was asked.
    info.state = enabled && _menuBarEnabled ? StateEnabled : StateGrayed;
    if (updateEntry(info)) {
        _enabled = enabled;
    } else {
        mg::log("MenuServiceWin::setEnabled() - set menu enabled failed, menu id (%s). error code = %u",
                _menuId.c_str(), desktop::lastError());
    }
}

void PlayerMenuItemWin::setChecked(bool checked) {
    desktop::MenuItemInfo info;
    info.mask = MaskState;
    info.state = checked ? StateChecked : StateEnabled;
    if (updateEntry(info)) {
        _checked = checked;
    } else {
        mg::log("MenuServiceWin::setChecked() - set menu checked failed, menu id (%s). error code = %u",
                _menuId.c_str(), desktop::lastError());
    }
}

}  // namespace player
