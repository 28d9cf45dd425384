#pragma once
#include "engine/2d/menus/MenuItemLabel.h"

namespace mg {

// A label item whose label is drawn from a character map.
class MenuItemAtlasFont : public MenuItemLabel {
public:
    // Null when the map does not load.
    static MenuItemAtlasFont* create(const std::string& value, const std::string& charMapFile, int itemWidth,
                                     int itemHeight, char startCharMap, const Callback& callback = nullptr);

protected:
    MenuItemAtlasFont() = default;
};

}  // namespace mg
