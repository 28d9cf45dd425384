/*
 * Turns touches into drag callbacks. press records the start point and calls dragBegan. drag sends
 * dragMoved the movement since the previous point. release calls dragEnded. drag and release do
 * nothing without an active press. The layout's own touches press only when Layout takes them;
 * children's touches arrive through interceptTouchEvent.
 */
#include "engine/ui/DragLayout.h"

#include "engine/runtime/Touch.h"

namespace mg {
namespace ui {
namespace {

// How far a touch that a child widget took must move before it drags.
constexpr float kChildDragSlop = 5.0f;

}  // namespace

void DragLayout::press(const Vec2& point) {
    _dragging = true;
    _pressPoint = _lastPoint = point;
    dragBegan();
}

void DragLayout::drag(const Vec2& point) {
    if (!_dragging) return;
    const Vec2 delta = point - _lastPoint;
    _lastPoint = point;
    dragMoved(delta);
}

void DragLayout::release() {
    if (!_dragging) return;
    _dragging = false;
    dragEnded();
}

bool DragLayout::onTouchBegan(Touch* touch, Event* event) {
    const bool taken = Layout::onTouchBegan(touch, event);
    if (taken) press(touch->getLocation());
    return taken;
}

void DragLayout::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    drag(touch->getLocation());
}

void DragLayout::onTouchEnded(Touch* touch, Event* event) {
    Layout::onTouchEnded(touch, event);
    release();
}

void DragLayout::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    release();
}

void DragLayout::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    const Vec2 point = touch->getLocation();
    switch (event) {
    case TouchEventType::BEGAN: press(point); break;
    case TouchEventType::MOVED:
        // Within the slop, _lastPoint still follows the touch, so the first delta counts only the
        // movement since the last event. For example, a press at (0,0), then moves to (3,0) and
        // (7,0), gives a first delta of (4,0).
        if (point.distance(_pressPoint) > kChildDragSlop) {
            sender->setHighlighted(false);
            drag(point);
        } else {
            _lastPoint = point;
        }
        break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED: release(); break;
    }
    Layout::interceptTouchEvent(event, sender, touch);
}

}  // namespace ui
}  // namespace mg
