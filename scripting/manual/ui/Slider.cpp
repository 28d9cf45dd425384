// Hand-written functions of mgui.Slider.
#include <tolua++.h>

#include "engine/ui/Slider.h"
#include "scripting/auto/lua_ui_auto.h"
#include "scripting/manual/ui/WidgetBindings.h"

namespace {

using widgetbind::addEventTypeListener;

}  // namespace

// slider:addEventListener(f): f(sender, event type) when a drag changes the percentage.
int lua_mg_Slider_addEventListener(lua_State* L) {
    return addEventTypeListener<mg::ui::Slider>(L, {"mgui.Slider", "Slider", "addEventListener"});
}
