#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace desktop {

// A menu is known by its handle; 0 is no menu. Calls on a handle that was
// destroyed fail with errc::InvalidMenuHandle, as handles are checked.
using MenuHandle = uintptr_t;

namespace menuflag {
// Parts of MenuItemInfo a call reads or writes.
constexpr uint32_t MaskState = 0x1;
constexpr uint32_t MaskId = 0x2;
constexpr uint32_t MaskSubmenu = 0x4;
constexpr uint32_t MaskString = 0x40;
constexpr uint32_t MaskType = 0x100;
// Entry types.
constexpr uint32_t TypeString = 0;
constexpr uint32_t TypeSeparator = 0x800;
// State bits.
constexpr uint32_t StateEnabled = 0;
constexpr uint32_t StateGrayed = 0x3;
constexpr uint32_t StateChecked = 0x8;
}  // namespace menuflag

struct MenuItemInfo {
    uint32_t mask = 0;
    uint32_t type = menuflag::TypeString;
    uint32_t state = menuflag::StateEnabled;
    uint32_t id = 0;
    MenuHandle submenu = 0;
    std::string text;
};

// Menus and their entries. Entries are inserted by position and changed or
// deleted by command id; lookups by command also search the submenus.
class Menu {
public:
    static MenuHandle create();
    // Destroys the menu and every submenu it holds.
    static bool destroy(MenuHandle menu);
    static bool isMenu(MenuHandle menu);
    // Positions past the end append.
    static bool insertItem(MenuHandle menu, uint32_t position, const MenuItemInfo& info);
    // Changes the parts of the entry named by info.mask.
    static bool setItemInfo(MenuHandle menu, uint32_t command, const MenuItemInfo& info);
    // Removes the entry and destroys the submenu it opens.
    static bool deleteItem(MenuHandle menu, uint32_t command);

    // -1 for a handle that is not a menu.
    static int itemCount(MenuHandle menu);
    static bool itemAt(MenuHandle menu, int position, MenuItemInfo& out);
    // Menus created and not destroyed.
    static size_t liveCount();
};

}  // namespace desktop
