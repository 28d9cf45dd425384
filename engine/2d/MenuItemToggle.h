#pragma once
#include <vector>

#include "engine/2d/MenuItem.h"
#include "engine/base/Vector.h"

namespace mg {

// An item that shows one of its sub-items; activating it moves on to the
// next one, round to the first.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create();

    // Null items are skipped; the first sub-item shows.
    void setSubItems(const Vector<MenuItem*>& items);
    const Vector<MenuItem*>& getSubItems() const { return _subItems; }
    // Null is ignored.
    void addSubItem(MenuItem* item);
    // Null without sub-items.
    MenuItem* getSelectedItem() const;
    unsigned int getSelectedIndex() const { return _selectedIndex; }
    // An index past the sub-items is refused with a log line.
    void setSelectedIndex(unsigned int index);

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemToggle() = default;
    void show(MenuItem* item);

    Vector<MenuItem*> _subItems;  // retained
    unsigned int _selectedIndex = 0;
};

}  // namespace mg
