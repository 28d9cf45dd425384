/*
 * Keeps a control's geometry, visibility and font as plain fields, and keeps its focus on the
 * parent window; a repaint or redraw request only raises the paint counter.
 */
#include "desktop/Control.h"

#include "desktop/Window.h"

namespace desktop {

void Control::move(int x, int y, int width, int height, bool repaint) {
    _x = x;
    _y = y;
    _width = width;
    _height = height;
    if (repaint) ++_paintCount;
}

void Control::show(int command) {
    if (command == showcmd::Hide) {
        _style &= ~style::Visible;
        // Hiding the focused control clears the window's focus, so focus never rests on a hidden
        // control.
        if (hasFocus()) _parent->setFocus(nullptr);
    } else {
        _style |= style::Visible;
    }
}

void Control::setFocus() { _parent->setFocus(this); }

bool Control::hasFocus() const { return _parent->getFocus() == this; }

void Control::setFont(Font* font, bool redraw) {
    _font = font;
    if (redraw) ++_paintCount;
}

}  // namespace desktop
