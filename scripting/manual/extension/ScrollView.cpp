// Hand-written functions of mg.ScrollView.
#include <tolua++.h>

#include "engine/extension/TableView.h"
#include "scripting/auto/lua_extension_auto.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/manual/extension/LUA_TableViewDelegate.h"
#include "scripting/manual/extension/LuaScrollViewDelegate.h"
#include "scripting/manual/extension/ViewBindings.h"
#include "scripting/support/BindingSupport.h"

namespace {

using viewbind::checkedView;
using viewbind::registerViewHandler;
using viewbind::unregisterViewHandler;

using mg::extension::ScrollView;

}  // namespace

// scrollView:setDelegate(): the view's handlers of kinds 21 and 22 hear its
// scrolling and zooming. The delegate is the view's user object.
int tolua_mg_ScrollView_setDelegate(lua_State* L) {
    auto* view = static_cast<ScrollView*>(checkedView(
        L,
        {"mg.ScrollView", "setDelegate", "tolua_mg_ScrollView_setDelegate",
         "'%s' function of ScrollView wrong number of arguments: %d, was expecting %d\n", "setDelegate"},
        0));
    auto* delegate = new LuaScrollViewDelegate();
    // The old user object may be all that holds the view.
    view->retain();
    view->setUserObject(delegate);
    view->setDelegate(delegate);
    delegate->release();
    view->autorelease();
    return 0;
}

int tolua_mg_ScrollView_registerScriptHandler(lua_State* L) {
    return registerViewHandler(
        L, {"mg.ScrollView", "tolua_mg_ScrollView_registerScriptHandler", "tolua_mg_ScrollView_registerScriptHandler",
            "%s function of ScrollView has wrong number of arguments: %d, was expecting %d\n",
            "mg.ScrollView:registerScriptHandler"});
}

int tolua_mg_ScrollView_unregisterScriptHandler(lua_State* L) {
    return unregisterViewHandler(
        L, {"mg.ScrollView", "tolua_mg_ScrollView_unregisterScriptHandler",
            "tolua_mg_ScrollView_unregisterScriptHandler",
            "%s function of ScrollView  has wrong number of arguments: %d, was expecting %d\n",
            "mg.ScrollView:unregisterScriptHandler"});
}
