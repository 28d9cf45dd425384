#pragma once
#include "engine/ui/Layout.h"

namespace mg {
namespace ui {

// A layout that touches drag: its own, and those its child widgets take once
// they move past a small slop (the child then stops counting the touch as a
// press). A subclass hears where the drag starts, each move and the release.
class DragLayout : public Layout {
public:
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;

protected:
    virtual void dragBegan() {}
    virtual void dragMoved(const Vec2& delta) = 0;
    virtual void dragEnded() = 0;

    bool _dragging = false;

private:
    void press(const Vec2& point);
    void drag(const Vec2& point);
    void release();

    Vec2 _pressPoint;
    Vec2 _lastPoint;
};

}  // namespace ui
}  // namespace mg
