#include "engine/2d/menus/MenuItemToggle.h"

#include <unordered_set>

#include "engine/base/InitAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"

namespace mg {

MenuItemToggle* MenuItemToggle::create() {
    return initAutoreleased(new MenuItemToggle(), [](MenuItemToggle* item) { return item->init(); });
}

void MenuItemToggle::show(MenuItem* item) {
    // The exit handlers of the item shown before may drop the toggle's last
    // owner, or change its sub-items: the item is shown only when it is
    // still the one selected.
    RefHold hold(this), holdItem(item);
    removeAllChildrenWithCleanup(false);
    if (!item || item != getSelectedItem() || item->getParent()) return;
    addChild(item);
    item->setPosition(Vec2(item->getContentSize().width / 2, item->getContentSize().height / 2));
    setContentSize(item->getContentSize());
}

bool MenuItemToggle::acceptsSubItem(const MenuItem* item) const {
    if (!acceptsBelow(item)) return false;
    // A toggle whose sub-items hold this one, however deep, would select and
    // unselect itself without end.
    std::vector<const MenuItem*> pending{item};
    std::unordered_set<const MenuItem*> seen;
    while (!pending.empty()) {
        const MenuItem* next = pending.back();
        pending.pop_back();
        auto* toggle = dynamic_cast<const MenuItemToggle*>(next);
        if (!toggle || !seen.insert(toggle).second) continue;
        MG_ASSERT_RETURN(toggle != this, "a node can't be added below itself", false);
        pending.insert(pending.end(), toggle->_subItems.begin(), toggle->_subItems.end());
    }
    return true;
}

void MenuItemToggle::setSubItems(const Vector<MenuItem*>& items) {
    for (MenuItem* item : items)
        if (item && !acceptsSubItem(item)) return;
    RefHold hold(this);  // an old sub-item may be the toggle's last owner
    show(nullptr);
    _subItems.clear();
    for (MenuItem* item : items)
        if (item) _subItems.pushBack(item);
    _selectedIndex = 0;
    show(getSelectedItem());
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item || !acceptsSubItem(item)) return;
    _subItems.pushBack(item);
    if (_subItems.size() == 1) show(item);
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return static_cast<ssize_t>(_selectedIndex) < _subItems.size() ? _subItems.at(_selectedIndex) : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned int index) {
    if (static_cast<ssize_t>(index) >= _subItems.size()) {
        log("MenuItemToggle::setSelectedIndex: no sub-item at index %u", index);
        return;
    }
    _selectedIndex = index;
    show(getSelectedItem());
}

void MenuItemToggle::activate() {
    RefHold hold(this);  // showing the next sub-item may drop the toggle's last owner
    if (!_enabled || _subItems.empty()) {
        MenuItem::activate();
        return;
    }
    setSelectedIndex((_selectedIndex + 1) % static_cast<unsigned int>(_subItems.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    if (enabled == _enabled) return;
    MenuItem::setEnabled(enabled);
    for (MenuItem* item : _subItems) item->setEnabled(enabled);
}

}  // namespace mg
