// Hand-written functions of mgui.Slider.
#include "engine/ui/Slider.h"

#include <tolua++.h>

#include "scripting/auto/lua_ui_auto.h"
#include "scripting/auto/lua_ui_auto_texts.h"
#include "scripting/manual/ui/WidgetBindings.h"

namespace {

using widgetbind::addEventTypeListener;

}  // namespace

// slider:addEventListener(f): f(sender, event type) when a drag changes the percentage.
int lua_mg_Slider_addEventListener(lua_State* L) {
    return addEventTypeListener<mg::ui::Slider>(L, mgtext::lua_mg_Slider_addEventListener);
}
