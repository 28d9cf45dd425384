#pragma once
#include "engine/2d/menus/MenuItemLabel.h"

namespace mg {

// A label item in a system font: the class-wide font name and size are what
// new items take; each item can change its own.
class MenuItemFont : public MenuItemLabel {
public:
    static MenuItemFont* create(const std::string& value = "", const Callback& callback = nullptr);

    static void setFontSize(int size);
    static int getFontSize();
    static void setFontName(const std::string& name);
    static const std::string& getFontName();

    void setFontSizeObj(int size);
    int getFontSizeObj() const { return _fontSize; }
    void setFontNameObj(const std::string& name);
    const std::string& getFontNameObj() const { return _fontName; }

protected:
    MenuItemFont() = default;

    int _fontSize = 0;
    std::string _fontName;
};

}  // namespace mg
