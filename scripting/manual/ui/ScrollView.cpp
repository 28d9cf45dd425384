// Hand-written functions of mgui.ScrollView.
#include <tolua++.h>

#include "scripting/auto/lua_ui_auto.h"
#include "scripting/auto/lua_ui_auto_texts.h"
#include "scripting/manual/ui/WidgetBindings.h"

namespace {

using widgetbind::addScrollEventListener;

}  // namespace

// scrollView:addEventListener(f): f(sender, event type) as the inner container moves.
int lua_mg_ScrollView_addEventListener(lua_State* L) {
    return addScrollEventListener(L, mgtext::lua_mg_ScrollView_addEventListener);
}
