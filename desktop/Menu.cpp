/*
 * Keeps every menu in one process-wide map from handle to its entries, and entries hold their
 * submenus by handle only. Each public call looks its handle up first and fails with
 * InvalidMenuHandle as the last error when that handle is gone. Handles come from a counter that
 * only grows. Destroying a menu or deleting an entry removes the whole submenu tree below it. Fail
 * points let create, insert, set and delete fail before they change anything.
 */
#include "desktop/Menu.h"

#include <unordered_map>
#include <vector>

#include "desktop/FailPoint.h"
#include "desktop/SystemError.h"

namespace desktop {
namespace {

struct MenuData {
    std::vector<MenuItemInfo> items;
};

struct Registry {
    MenuHandle next = 0x100;
    std::unordered_map<MenuHandle, MenuData> menus;
};

Registry& registry() {
    static Registry r;
    return r;
}

MenuData* find(MenuHandle menu) {
    auto& menus = registry().menus;
    auto it = menus.find(menu);
    if (it == menus.end()) {
        setLastError(errc::InvalidMenuHandle);
        return nullptr;
    }
    return &it->second;
}

// The menu holding the entry with that command id: the menu itself first,
// then its submenus in entry order.
MenuData* findByCommand(MenuHandle menu, uint32_t command, size_t& index, int depth = 0) {
    auto& menus = registry().menus;
    auto it = menus.find(menu);
    // Past depth 64 the search gives up, so a submenu chain that leads back to an earlier menu
    // cannot recurse without end; unknown submenu handles are skipped without setting an error.
    if (it == menus.end() || depth > 64) return nullptr;
    MenuData& data = it->second;
    // This menu's own entries are searched before any submenu's, so with a duplicate id the
    // shallower entry is the one found.
    for (size_t i = 0; i < data.items.size(); ++i) {
        if (data.items[i].id == command) {
            index = i;
            return &data;
        }
    }
    for (const auto& item : data.items) {
        if (!item.submenu) continue;
        if (MenuData* found = findByCommand(item.submenu, command, index, depth + 1)) return found;
    }
    return nullptr;
}

// The menu and index of the entry a by-command call works on; null (with the
// last error set) when there is none or the call is made to fail.
MenuData* entryFor(MenuHandle menu, uint32_t command, size_t& index, FailPoint::Op op) {
    if (!find(menu)) return nullptr;
    MenuData* data = findByCommand(menu, command, index);
    if (!data) {
        setLastError(errc::MenuItemNotFound);
        return nullptr;
    }
    // The fail point is tried only after the entry is found, so an injected failure never hides a
    // missing entry.
    return FailPoint::trigger(op) ? nullptr : data;
}

// Only the parts that info.mask names are copied; the mask itself never is, so stored entries keep
// mask 0.
void apply(MenuItemInfo& item, const MenuItemInfo& info) {
    if (info.mask & menuflag::MaskType) item.type = info.type;
    if (info.mask & menuflag::MaskState) item.state = info.state;
    if (info.mask & menuflag::MaskId) item.id = info.id;
    if (info.mask & menuflag::MaskSubmenu) item.submenu = info.submenu;
    if (info.mask & menuflag::MaskString) item.text = info.text;
}

void destroyTree(MenuHandle menu) {
    auto& menus = registry().menus;
    auto it = menus.find(menu);
    if (it == menus.end()) return;
    // The entries are moved out before the erase, which frees the vector. A submenu that was
    // erased already, for example one reached through two entries or through a loop, stops at the
    // lookup above.
    std::vector<MenuItemInfo> items = std::move(it->second.items);
    menus.erase(it);
    for (const auto& item : items)
        if (item.submenu) destroyTree(item.submenu);
}

}  // namespace

MenuHandle Menu::create() {
    // A triggered fail point answers 0, the no-menu handle, without using up a handle.
    if (FailPoint::trigger(FailPoint::Op::MenuCreate)) return 0;
    Registry& r = registry();
    MenuHandle handle = r.next++;
    r.menus.emplace(handle, MenuData{});
    return handle;
}

bool Menu::destroy(MenuHandle menu) {
    if (!find(menu)) return false;
    destroyTree(menu);
    return true;
}

bool Menu::isMenu(MenuHandle menu) { return registry().menus.count(menu) != 0; }

bool Menu::insertItem(MenuHandle menu, uint32_t position, const MenuItemInfo& info) {
    MenuData* data = find(menu);
    if (!data) return false;
    if (FailPoint::trigger(FailPoint::Op::MenuInsert)) return false;
    MenuItemInfo item;
    apply(item, info);
    // With 3 entries, position 10 becomes 3, so the entry is appended.
    if (position > data->items.size()) position = static_cast<uint32_t>(data->items.size());
    data->items.insert(data->items.begin() + position, std::move(item));
    return true;
}

bool Menu::setItemInfo(MenuHandle menu, uint32_t command, const MenuItemInfo& info) {
    size_t index = 0;
    MenuData* data = entryFor(menu, command, index, FailPoint::Op::MenuSetInfo);
    if (!data) return false;
    apply(data->items[index], info);
    return true;
}

bool Menu::deleteItem(MenuHandle menu, uint32_t command) {
    size_t index = 0;
    MenuData* data = entryFor(menu, command, index, FailPoint::Op::MenuDelete);
    if (!data) return false;
    // The submenu handle is read before the erase, and its tree is destroyed once the entry is out
    // of the list.
    MenuHandle submenu = data->items[index].submenu;
    data->items.erase(data->items.begin() + static_cast<std::ptrdiff_t>(index));
    if (submenu) destroyTree(submenu);
    return true;
}

int Menu::itemCount(MenuHandle menu) {
    MenuData* data = find(menu);
    return data ? static_cast<int>(data->items.size()) : -1;
}

bool Menu::itemAt(MenuHandle menu, int position, MenuItemInfo& out) {
    MenuData* data = find(menu);
    if (!data) return false;
    if (position < 0 || static_cast<size_t>(position) >= data->items.size()) {
        setLastError(errc::MenuItemNotFound);
        return false;
    }
    out = data->items[static_cast<size_t>(position)];
    return true;
}

// Submenus count too, since each is its own map entry.
size_t Menu::liveCount() { return registry().menus.size(); }

}  // namespace desktop
