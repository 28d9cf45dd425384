/*
 * Builds a focus event that keeps both widgets, either of which may be null, and holds each in a
 * RefHold for as long as the event lives.
 */
#include "engine/ui/EventFocus.h"

#include "engine/ui/Widget.h"

namespace mg {

EventFocus::EventFocus(ui::Widget* widgetLoseFocus, ui::Widget* widgetGetFocus)
    : Event(Type::FOCUS),
      _widgetLoseFocus(widgetLoseFocus),
      _widgetGetFocus(widgetGetFocus),
      _holdLoseFocus(widgetLoseFocus),
      _holdGetFocus(widgetGetFocus) {}

}  // namespace mg
