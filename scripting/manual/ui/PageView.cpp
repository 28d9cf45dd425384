// Hand-written functions of mgui.PageView.
#include "engine/ui/PageView.h"

#include <tolua++.h>

#include "scripting/auto/lua_ui_auto.h"
#include "scripting/auto/lua_ui_auto_texts.h"
#include "scripting/manual/ui/WidgetBindings.h"

namespace {

using widgetbind::addEventTypeListener;

}  // namespace

// pageView:addEventListener(f): f(sender, event type) when the pages come to rest after a turn.
int lua_mg_PageView_addEventListener(lua_State* L) {
    return addEventTypeListener<mg::ui::PageView>(L, mgtext::lua_mg_PageView_addEventListener);
}
