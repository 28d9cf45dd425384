/*
 * Keeps the class-wide font name and size in this file's statics and copies them into each item at
 * creation. Changing the defaults later therefore leaves existing items alone. The per-item
 * setters store the new value and, when the item's label is a Label, update it and take its size.
 */
#include "engine/2d/menus/MenuItemFont.h"

#include "engine/2d/labels/Label.h"
#include "engine/base/InitAutoreleased.h"

namespace mg {
namespace {

int globalFontSize = 32;
// The name is a function-local static, so it is built on first use rather than at program start.
std::string& globalFontName() {
    static std::string name = "Marker Felt";
    return name;
}

}  // namespace

MenuItemFont* MenuItemFont::create(const std::string& value, const Callback& callback) {
    return initAutoreleased(new MenuItemFont(), [&](MenuItemFont* item) {
        item->_callback = callback;
        item->_fontName = globalFontName();
        item->_fontSize = globalFontSize;
        item->init();
        // The label is built from the copied values, not the statics, so it matches what the item
        // reports.
        item->setLabel(Label::createWithSystemFont(value, item->_fontName, static_cast<float>(item->_fontSize)));
        return true;
    });
}

void MenuItemFont::setFontSize(int size) { globalFontSize = size; }
int MenuItemFont::getFontSize() { return globalFontSize; }
void MenuItemFont::setFontName(const std::string& name) { globalFontName() = name; }
const std::string& MenuItemFont::getFontName() { return globalFontName(); }

void MenuItemFont::setFontSizeObj(int size) {
    _fontSize = size;
    // The stored size changes even when the label is another kind of node; then nothing is
    // resized.
    if (auto* label = dynamic_cast<Label*>(_label)) {
        label->setSystemFontSize(static_cast<float>(size));
        setContentSize(label->getContentSize());
    }
}

void MenuItemFont::setFontNameObj(const std::string& name) {
    _fontName = name;
    if (auto* label = dynamic_cast<Label*>(_label)) {
        label->setSystemFontName(name);
        setContentSize(label->getContentSize());
    }
}

}  // namespace mg
