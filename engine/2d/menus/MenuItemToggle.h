#pragma once
#include <vector>

#include "engine/2d/menus/MenuItem.h"
#include "engine/base/Vector.h"

namespace mg {

// An item that shows one of its sub-items; activating it moves on to the
// next one, round to the first.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create();

    // Null items are skipped; the first sub-item shows. Refuses (an
    // assertion, nothing changed) items that acceptsSubItem refuses.
    void setSubItems(const Vector<MenuItem*>& items);
    const Vector<MenuItem*>& getSubItems() const { return _subItems; }
    // Null is ignored; a refused item too.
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
    // Refuses (an assertion) an item that can't be shown below this toggle:
    // the toggle itself, a node above it, or a toggle whose sub-items hold
    // this one, however deep.
    bool acceptsSubItem(const MenuItem* item) const;

    Vector<MenuItem*> _subItems;  // retained
    unsigned int _selectedIndex = 0;
};

}  // namespace mg
