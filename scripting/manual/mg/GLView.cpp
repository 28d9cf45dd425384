// Hand-written functions of mg.GLView.
#include <tolua++.h>

#include "engine/2d/labels/Label.h"
#include "engine/2d/nodes/Camera.h"
#include "engine/base/Vector.h"
#include "engine/runtime/Touch.h"
#include "engine/view/GLView.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/support/HandCall.h"

// view:getAllTouches(): the touches down, as an array.
int lua_mg_GLView_getAllTouches(lua_State* L) {
    mgbind::HandCall call(L, mgtext::lua_mg_GLView_getAllTouches);
    auto view = call.object<mg::GLView>();
    if (call.argc() != 0) return call.wrongCount(mgbind::kInstance, 0);
    // A copy that holds the touches: a finalizer run by a push may let the
    // view, and its touches with it, go.
    const mg::Vector<mg::Touch*> touches = view([](mg::GLView& v) {
        mg::Vector<mg::Touch*> held;
        for (mg::Touch* touch : v.getAllTouches())
            if (touch) held.pushBack(touch);
        return held;
    });
    lua_createtable(L, static_cast<int>(touches.size()), 0);
    int index = 1;
    for (mg::Touch* touch : touches) {
        mgbind::pushObject(L, "mg.Touch", touch);
        lua_rawseti(L, -2, index++);
    }
    return call.results(1);
}
