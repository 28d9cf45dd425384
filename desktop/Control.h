#pragma once
#include <cstdint>
#include <string>

namespace desktop {

class Font;
class Window;

namespace style {
constexpr uint32_t Child = 0x40000000;
constexpr uint32_t Visible = 0x10000000;
constexpr uint32_t VScroll = 0x00200000;
constexpr uint32_t ExClientEdge = 0x200;
// Edit controls.
constexpr uint32_t EditMultiLine = 0x4;
constexpr uint32_t EditAutoVScroll = 0x40;
constexpr uint32_t EditAutoHScroll = 0x80;
constexpr uint32_t EditWantReturn = 0x1000;
}  // namespace style

namespace showcmd {
constexpr int Hide = 0;
constexpr int Show = 5;
}  // namespace showcmd

// A child control of a window (an edit field and the like). Created and
// destroyed through its window; position is in the window's client area.
class Control {
public:
    Window* getParent() const { return _parent; }
    const std::string& getClassName() const { return _className; }
    const std::string& getText() const { return _text; }
    void setText(const std::string& text) { _text = text; }
    uint32_t getStyle() const { return _style; }
    uint32_t getExStyle() const { return _exStyle; }

    int getX() const { return _x; }
    int getY() const { return _y; }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    void move(int x, int y, int width, int height, bool repaint);
    unsigned getPaintCount() const { return _paintCount; }

    void show(int command);
    bool isVisible() const { return (_style & style::Visible) != 0; }
    void setFocus();
    bool hasFocus() const;

    // The font the control draws with; null is the system font.
    void setFont(Font* font, bool redraw);
    Font* getFont() const { return _font; }

private:
    friend class Window;
    Control(Window* parent, const std::string& className, const std::string& text, uint32_t exStyle,
            uint32_t style)
        : _parent(parent), _className(className), _text(text), _exStyle(exStyle), _style(style) {}

    Window* _parent;
    std::string _className;
    std::string _text;
    uint32_t _exStyle;
    uint32_t _style;
    int _x = 0;
    int _y = 0;
    int _width = 0;
    int _height = 0;
    unsigned _paintCount = 0;
    Font* _font = nullptr;
};

}  // namespace desktop
