/*
 * Declares a mouse event that carries its kind, button, scroll amounts and three cursor points:
 * current, previous and start. setCursorPosition moves current to previous before storing the new
 * point, and the first call also fixes the start point.
 */
#pragma once
#include "engine/base/Event.h"
#include "engine/math/Vec2.h"

namespace mg {

// A mouse button, move or scroll. The cursor is kept in view coordinates
// (origin top left); the locations without "InView" are GL coordinates.
class EventMouse : public Event {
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
    void setCursorPosition(float x, float y);
    float getCursorX() const { return _point.x; }
    float getCursorY() const { return _point.y; }
    void setMouseButton(int button) { _mouseButton = button; }
    int getMouseButton() const { return _mouseButton; }

    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    // Taken between the converted points, not between the view points.
    Vec2 getDelta() const { return getLocation() - getPreviousLocation(); }
    Vec2 getLocationInView() const { return _point; }
    Vec2 getPreviousLocationInView() const { return _prevPoint; }
    Vec2 getStartLocationInView() const { return _startPoint; }

private:
    MouseEventType _mouseEventType;
    // -1 until setMouseButton is called.
    int _mouseButton = -1;
    float _scrollX = 0;
    float _scrollY = 0;
    // Set by the first setCursorPosition and never cleared, so later calls leave _startPoint
    // alone.
    bool _startPointCaptured = false;
    Vec2 _startPoint;
    Vec2 _point;
    Vec2 _prevPoint;
};

}  // namespace mg
