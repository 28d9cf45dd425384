#pragma once
#include "engine/base/RefHold.h"
#include "engine/runtime/Event.h"

namespace mg {
namespace ui {
class Widget;
}

// The focus moved from one widget to another; either may be none. The event
// holds both for its life: its listeners may let either go, and the later
// listeners still hear them.
class EventFocus : public Event {
public:
    EventFocus(ui::Widget* widgetLoseFocus, ui::Widget* widgetGetFocus);
    ui::Widget* getWidgetLoseFocus() const { return _widgetLoseFocus; }
    ui::Widget* getWidgetGetFocus() const { return _widgetGetFocus; }

private:
    ui::Widget* _widgetLoseFocus;
    ui::Widget* _widgetGetFocus;
    RefHold _holdLoseFocus;
    RefHold _holdGetFocus;
};

}  // namespace mg
