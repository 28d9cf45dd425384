// Hand-written functions of mg.ScrollView.
#include <tolua++.h>

#include "engine/extension/TableView.h"
#include "scripting/auto/lua_extension_auto.h"
#include "scripting/auto/lua_extension_auto_texts.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/manual/extension/LUA_TableViewDelegate.h"
#include "scripting/manual/extension/LuaScrollViewDelegate.h"
#include "scripting/manual/extension/ViewBindings.h"
#include "scripting/support/HandCall.h"

namespace {

using mgbind::HandCall;
using viewbind::registerViewHandler;
using viewbind::unregisterViewHandler;

using mg::extension::ScrollView;

}  // namespace

// scrollView:setDelegate(): the view's handlers of kinds 21 and 22 hear its
// scrolling and zooming. The delegate is the view's user object.
int tolua_mg_ScrollView_setDelegate(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_ScrollView_setDelegate);
    auto view = call.selfByLuaName<ScrollView>();
    if (call.argc() != 0)
        return call.wrongCountByLuaName("'%s' function of ScrollView wrong number of arguments: %d, was expecting %d\n", 0);
    // Held: the old user object may be all that holds the view.
    ScrollView* now = view.takeHeld();
    auto* delegate = new LuaScrollViewDelegate();
    now->setUserObject(delegate);
    now->setDelegate(delegate);
    delegate->release();
    return call.results(0);
}

int tolua_mg_ScrollView_registerScriptHandler(lua_State* L) {
    return registerViewHandler(HandCall(L, mgtext::tolua_mg_ScrollView_registerScriptHandler),
                               "%s function of ScrollView has wrong number of arguments: %d, was expecting %d\n");
}

int tolua_mg_ScrollView_unregisterScriptHandler(lua_State* L) {
    return unregisterViewHandler(HandCall(L, mgtext::tolua_mg_ScrollView_unregisterScriptHandler),
                                 "%s function of ScrollView  has wrong number of arguments: %d, was expecting %d\n");
}
