// Hand-written functions of mgui.CheckBox.
#include "engine/ui/CheckBox.h"

#include <tolua++.h>

#include "scripting/auto/lua_ui_auto.h"
#include "scripting/auto/lua_ui_auto_texts.h"
#include "scripting/manual/ui/WidgetBindings.h"

namespace {

using widgetbind::addEventTypeListener;

}  // namespace

// checkBox:addEventListener(f): f(sender, event type) when a click turns it over.
int lua_mg_CheckBox_addEventListener(lua_State* L) {
    return addEventTypeListener<mg::ui::CheckBox>(L, mgtext::lua_mg_CheckBox_addEventListener);
}
