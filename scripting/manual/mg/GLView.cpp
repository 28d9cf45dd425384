// Hand-written functions of mg.GLView.
#include <tolua++.h>

#include <sys/socket.h>
#include <thread>
#include <vector>

#include "engine/2d/labels/Label.h"
#include "engine/2d/nodes/Camera.h"
#include "engine/runtime/Touch.h"
#include "engine/view/GLView.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/support/BindingSupport.h"

// view:getAllTouches(): the touches down, as an array.
int lua_mg_GLView_getAllTouches(lua_State* L) {
    auto* view = static_cast<mg::GLView*>(mgbind::self(L, "mg.GLView", "lua_mg_GLView_getAllTouches"));
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return mgbind::wrongCount(L, mgbind::kInstance, "mg.GLView:getAllTouches", argc, 0);
    const std::vector<mg::Touch*> touches = view->getAllTouches();
    lua_createtable(L, static_cast<int>(touches.size()), 0);
    int index = 1;
    for (mg::Touch* touch : touches) {
        if (!touch) continue;
        mgbind::pushObject(L, "mg.Touch", touch);
        lua_rawseti(L, -2, index++);
    }
    return 1;
}
