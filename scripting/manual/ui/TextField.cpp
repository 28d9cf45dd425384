// Hand-written functions of mgui.TextField.
#include "engine/ui/TextField.h"

#include <tolua++.h>

#include "scripting/auto/lua_ui_auto.h"
#include "scripting/auto/lua_ui_auto_texts.h"
#include "scripting/manual/ui/WidgetBindings.h"

namespace {

using widgetbind::addEventTypeListener;

}  // namespace

// textField:addEventListener(f): f(sender, event type) on attach, detach, insertion and deletion.
int lua_mg_TextField_addEventListener(lua_State* L) {
    return addEventTypeListener<mg::ui::TextField>(L, mgtext::lua_mg_TextField_addEventListener);
}
