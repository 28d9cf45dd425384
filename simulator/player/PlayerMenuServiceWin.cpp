/*
 * Keeps the window's menu bar as a tree of items, rooted at _root, which holds the bar's own menu.
 * _items finds items by text id, and _commands maps each 16-bit command id back to a text id for
 * itemForCommand. addItem finds the parent, gives it a submenu when it gets its first child, takes
 * a fresh command id, and inserts the entry into both the menu and the parent's children. It then
 * records the item in both maps and renumbers the siblings. detachItem removes an item's children
 * first, then its entry and its map records. The destructor empties the maps and then breaks the
 * child-to-parent references.
 */
#include "simulator/player/PlayerMenuServiceWin.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "desktop/SystemError.h"
#include "desktop/Window.h"

namespace player {

using namespace desktop::menuflag;

uint16_t PlayerMenuServiceWin::_commandCounter = 0x1000;

PlayerMenuServiceWin::PlayerMenuServiceWin(desktop::Window* hwnd) : _hwnd(hwnd), _root("__ROOT__", "") {
    // An existing menu bar is taken over; otherwise a new one is made and set on the window.
    _root._hmenu = _hwnd->getMenu();
    if (!_root._hmenu) {
        _root._hmenu = desktop::Menu::create();
        _hwnd->setMenu(_root._hmenu);
    }
}

namespace {
// Children hold their parents, so a tree never lets go of itself: the
// children give back those references first, then the root's end releases
// the tree from the top.
void releaseParents(PlayerMenuItemWin* item) {
    for (auto* child : item->getChildren()) {
        releaseParents(child);
        child->detachFromParent();
    }
}
}  // namespace

PlayerMenuServiceWin::~PlayerMenuServiceWin() {
    // The maps hold plain pointers and ids, so clearing them releases nothing.
    _commands.clear();
    _items.clear();
    releaseParents(&_root);
}

PlayerMenuItem* PlayerMenuServiceWin::addItem(const std::string& menuId, const std::string& title) {
    // 9999 is clamped to the number of children, so the new menu is appended after the others.
    return addItem(menuId, title, "", 9999);
}

uint16_t PlayerMenuServiceWin::nextCommandId() {
    // After a wrap, ids still held by items are passed over.
    do {
        ++_commandCounter;
    } while (_commands.count(_commandCounter) != 0);
    return _commandCounter;
}

PlayerMenuItem* PlayerMenuServiceWin::addItem(const std::string& menuId, const std::string& title,
                                              const std::string& parentId, int order) {
    if (menuId.empty() || title.empty()) {
        mg::log("MenuServiceWin::addItem() - menuId and title must is non-empty");
        return nullptr;
    }
    if (_items.count(menuId)) {
        mg::log("MenuServiceWin::addItem() - menu id (%s) is exists", menuId.c_str());
        return nullptr;
    }

    // An empty or unknown parent id falls back to the menu bar, as the protocol states.
    PlayerMenuItemWin* parent = &_root;
    if (!parentId.empty()) {
        auto it = _items.find(parentId);
        if (it != _items.end()) parent = it->second;
    }

    // A parent's first child needs a submenu, which is hung on the parent's entry in the
    // grandparent's menu.
    if (!parent->_hmenu) {
        // The menu bar itself is made by the constructor, never here.
        bool attached = false;
        // Only the root has no parent, and its menu is always set by the constructor.
        desktop::MenuHandle submenu = parent->_parent ? desktop::Menu::create() : 0;
        if (!parent->_parent) desktop::setLastError(desktop::errc::InvalidMenuHandle);
        if (submenu) {
            parent->_hmenu = submenu;
            parent->_hasSubmenu = true;
            desktop::MenuItemInfo info;
            info.mask = MaskSubmenu;
            info.submenu = submenu;
            attached = parent->updateEntry(info);
        }
        if (!attached) {
            mg::log("MenuServiceWin::addItem() - set menu handle failed, menu id (%s). error code = %u",
                    parent->_menuId.c_str(), desktop::lastError());
            return nullptr;
        }
    }

    uint16_t commandId = nextCommandId();
    PlayerMenuItemWin* item = PlayerMenuItemWin::create(menuId, title);
    item->_commandId = commandId;
    // The child holds a counted reference on its parent, given back by detachFromParent.
    item->_parent = parent;
    parent->retain();

    desktop::MenuItemInfo info;
    info.mask = MaskState | MaskId | MaskString | MaskType;
    info.type = title == "-" ? TypeSeparator : TypeString;
    info.state = item->_enabled ? StateEnabled : StateGrayed;
    if (item->_checked) info.state |= StateChecked;
    info.text = title;
    info.id = commandId;

    const int count = static_cast<int>(parent->_children.size());
    // Example: with 3 children, order 9999 gives 3, the end, and -5 gives 0, the front.
    const int position = std::clamp(order, 0, count);
    if (!desktop::Menu::insertItem(parent->_hmenu, static_cast<uint32_t>(position), info)) {
        mg::log("MenuServiceWin::addItem() - insert new menu item failed, menu id (%s). error code = %u",
                menuId.c_str(), desktop::lastError());
        return nullptr;  // the autorelease pool drops the item and its reference on the parent
    }

    // The same position is used in the menu and in _children, so _children stays in menu order.
    parent->_children.insert(position, item);
    _items[menuId] = item;
    _commands[commandId] = menuId;
    // _order is rewritten from 0, so the siblings after the new item each move up by one.
    reorderChildren(parent);
    return item;
}

PlayerMenuItem* PlayerMenuServiceWin::getItem(const std::string& menuId) {
    auto it = _items.find(menuId);
    if (it == _items.end()) {
        mg::log("MenuServiceWin::getItem() - Invalid menu id (%s)", menuId.c_str());
        return nullptr;
    }
    return it->second;
}

bool PlayerMenuServiceWin::removeItem(const std::string& menuId) { return detachItem(menuId, true); }

// menuId is taken by value: recursive calls pass a child's own id, which must stay valid while
// that child is removed from the maps and from its parent's list.
bool PlayerMenuServiceWin::detachItem(std::string menuId, bool renumber) {
    auto found = _items.find(menuId);
    if (found == _items.end()) {
        mg::log("MenuServiceWin::removeItem() - Invalid menu id (%s)", menuId.c_str());
        return false;
    }
    PlayerMenuItemWin* item = found->second;

    // Children go first, one at a time from the front, with no renumbering, since their parent is
    // being removed too. A failure stops the removal, and the children already removed stay
    // removed.
    if (!item->_children.empty()) {
        while (!item->_children.empty()) {
            if (!detachItem(item->_children.front()->_menuId, false)) return false;
        }
        renumber = true;
    }

    PlayerMenuItemWin* parent = item->_parent;
    // The entry is deleted from the parent's menu by its command id.
    if (!parent || !desktop::Menu::deleteItem(parent->_hmenu, item->_commandId)) {
        if (!parent) desktop::setLastError(desktop::errc::InvalidMenuHandle);
        mg::log("MenuServiceWin::removeItem() - remove menu item failed, menu id (%s). error code = %u",
                menuId.c_str(), desktop::lastError());
        return false;
    }

    const uint16_t commandId = static_cast<uint16_t>(item->_commandId);
    auto& siblings = parent->_children;
    // The sibling is found by command id, which is unique among live items.
    auto pos = std::find_if(siblings.begin(), siblings.end(),
                            [commandId](PlayerMenuItemWin* c) { return c->_commandId == commandId; });
    if (pos != siblings.end()) {
        mg::log("MenuServiceWin::removeItem() - remove menu item (%s)", menuId.c_str());
        siblings.erase(pos);
    } else {
        mg::log("MenuServiceWin::removeItem() - remove menu item (%s) failed, not found command id from "
                "parent->children",
                menuId.c_str());
    }

    _items.erase(menuId);
    _commands.erase(commandId);
    // Renumbering closes the gap, so the siblings' _order values again match their menu positions.
    if (renumber) reorderChildren(parent);
    // Redraws the bar so the change shows at once.
    _hwnd->drawMenuBar();
    return true;
}

void PlayerMenuServiceWin::enableMenuBar(bool enabled) {
    // Only the top-level menus are greyed or enabled. Each one records the flag, so a later
    // setEnabled(true) keeps it greyed while the bar stays disabled.
    _menuBarEnabled = enabled;
    for (auto* item : _root._children) {
        desktop::MenuItemInfo info;
        info.mask = MaskState;
        info.state = enabled ? StateEnabled : StateGrayed;
        // Every top-level item's parent is _root, so this writes to the bar's own menu.
        desktop::Menu::setItemInfo(item->_parent->_hmenu, item->_commandId, info);
        item->_menuBarEnabled = enabled;
    }
}

PlayerMenuItemWin* PlayerMenuServiceWin::itemForCommand(uint32_t commandId) const {
    // Command ids are 16 bits wide, so only the low 16 bits are compared.
    auto it = _commands.find(static_cast<uint16_t>(commandId & 0xFFFF));
    if (it == _commands.end()) return nullptr;
    auto item = _items.find(it->second);
    return item == _items.end() ? nullptr : item->second;
}

void PlayerMenuServiceWin::reorderChildren(PlayerMenuItemWin* parent) {
    // Example: children A, B and C get 0, 1 and 2.
    int order = 0;
    for (auto* child : parent->_children) child->_order = order++;
}

}  // namespace player
