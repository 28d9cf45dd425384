// Hand-written functions of mgui.ListView.
#include "engine/ui/ListView.h"

#include <tolua++.h>

#include "scripting/auto/lua_ui_auto.h"
#include "scripting/auto/lua_ui_auto_texts.h"
#include "scripting/manual/ui/WidgetBindings.h"

namespace {

using widgetbind::addEventTypeListener;
using widgetbind::addScrollEventListener;

}  // namespace

// listView:addEventListener(f): f(sender, event type) when a touch on an item starts and ends.
int lua_mg_ListView_addEventListener(lua_State* L) {
    return addEventTypeListener<mg::ui::ListView>(L, mgtext::lua_mg_ListView_addEventListener);
}

// listView:addScrollViewEventListener(f): f(sender, event type) as the list scrolls.
int lua_mg_ListView_addScrollViewEventListener(lua_State* L) {
    return addScrollEventListener(L, mgtext::lua_mg_ListView_addScrollViewEventListener);
}
