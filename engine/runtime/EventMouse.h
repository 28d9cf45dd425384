/*
 * A mouse event holds its kind, fixed at construction, plus the button, the scroll amounts and the
 * cursor position. The cursor goes through PointTrail, so each setCursorPosition keeps the point
 * before it, and the first one also becomes the start.
 */
#pragma once
#include "engine/runtime/Event.h"
#include "engine/runtime/PointTrail.h"

namespace mg {

// A mouse button, move or scroll; the cursor's points are a PointTrail.
class EventMouse : public Event, public PointTrail {
public:
    enum class MouseEventType { MOUSE_NONE, MOUSE_DOWN, MOUSE_UP, MOUSE_MOVE, MOUSE_SCROLL };

    explicit EventMouse(MouseEventType mouseEventCode) : Event(Type::MOUSE), _mouseEventType(mouseEventCode) {}

    MouseEventType getMouseEventType() const { return _mouseEventType; }
    void setScrollData(float scrollX, float scrollY) {
        _scrollX = scrollX;
        _scrollY = scrollY;
    }
    float getScrollX() const { return _scrollX; }
    float getScrollY() const { return _scrollY; }
    void setCursorPosition(float x, float y) { moveTo(x, y); }
    // The cursor is read in view coordinates (origin top left), not in the GL coordinates that
    // getLocation gives.
    float getCursorX() const { return getLocationInView().x; }
    float getCursorY() const { return getLocationInView().y; }
    void setMouseButton(int button) { _mouseButton = button; }
    int getMouseButton() const { return _mouseButton; }

private:
    MouseEventType _mouseEventType;
    // Stays -1 until setMouseButton is called.
    int _mouseButton = -1;
    float _scrollX = 0;
    float _scrollY = 0;
};

}  // namespace mg
