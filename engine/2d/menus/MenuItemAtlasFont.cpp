/*
 * Creates the LabelAtlas before the item, so a character map that fails to load gives no item at
 * all.
 */
#include "engine/2d/menus/MenuItemAtlasFont.h"

#include "engine/2d/labels/LabelAtlas.h"
#include "engine/base/InitAutoreleased.h"

namespace mg {

MenuItemAtlasFont* MenuItemAtlasFont::create(const std::string& value, const std::string& charMapFile, int itemWidth,
                                             int itemHeight, char startCharMap, const Callback& callback) {
    // startCharMap arrives as a char and widens to the label's int first character.
    LabelAtlas* label = LabelAtlas::create(value, charMapFile, itemWidth, itemHeight, startCharMap);
    if (!label) return nullptr;
    return initAutoreleased(new MenuItemAtlasFont(), [&](MenuItemAtlasFont* item) {
        item->_callback = callback;
        item->init();
        item->setLabel(label);
        return true;
    });
}

}  // namespace mg
