// mg.TransitionEaseScene's one function. No binding gives an object that Lua
// type; a script gets one by re-typing a transition, so the object behind it
// is the transition itself, and its ease part is found from its own class.
#include <tolua++.h>

#include "engine/2d/transitions/TransitionEaseScene.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/support/BindingSupport.h"

int lua_mg_TransitionEaseScene_easeActionWithAction(lua_State* L) {
    const char* const fn = "lua_mg_TransitionEaseScene_easeActionWithAction";
    const char* const label = "mg.TransitionEaseScene:easeActionWithAction";
    auto* object = static_cast<mg::Ref*>(mgbind::self(L, "mg.TransitionEaseScene", fn));
    auto* cobj = dynamic_cast<mg::TransitionEaseScene*>(object);
    if (!cobj) return luaL_error(L, "invalid 'cobj' in function '%s'", fn);
    const int argc = lua_gettop(L) - 1;
    if (argc == 1) {
        mg::ActionInterval* action = nullptr;
        if (!luaval_to_object<mg::ActionInterval>(L, 2, "mg.ActionInterval", &action))
            return mgbind::invalidArguments(L, fn);
        mgbind::pushObject(L, "mg.ActionInterval", cobj->easeActionWithAction(action));
        return 1;
    }
    return mgbind::wrongCount(L, mgbind::kInstance, label, argc, 1);
}
